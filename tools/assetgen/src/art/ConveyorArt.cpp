#include "art/ConveyorArt.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "art/Look.h"

namespace assetgen {

namespace {

using look::part;
using look::tone::ink;

// A bowl seen from the side, its rim a flat ellipse; (x, y) is the rim's left end.
void bowlShape(cairo_t* cr, const Colour& c, double x, double y, double w, double h, double lw) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.02, y + h * 0.75, x + w * 0.25, y + h, x + w / 2, y + h);
    cairo_curve_to(cr, x + w * 0.75, y + h, x + w * 0.98, y + h * 0.75, x + w, y);
    cairo_close_path(cr);
    part(cr, c, lw);
    ellipsePath(cr, x + w / 2, y, w / 2, h * 0.14);
    fillWith(cr, c.darker(0.55));
    ellipsePath(cr, x + w / 2, y, w / 2, h * 0.14);
    strokeWith(cr, ink, lw);
    // A white band round the bowl.
    cairo_move_to(cr, x + w * 0.06, y + h * 0.35);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.48, x + w * 0.7, y + h * 0.48, x + w * 0.94, y + h * 0.35);
    strokeWith(cr, Colour{1, 1, 1, 0.8}, lw * 1.6);
}

// The factory wall: cream tiles below, pink wall above, two round windows, a pipe along the top.
void drawFactoryWall(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, Colour{1.0, 0.86, 0.9});
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * w / 16, 0, w / 32, h * 0.62);
        fillWith(cr, Colour{1.0, 0.8, 0.87});
    }
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    fillWith(cr, Colour{1.0, 0.95, 0.85});
    for (double y = h * 0.62; y < h; y += 48)
        for (double x = (int((y - h * 0.62) / 48) % 2) * 32; x < w; x += 64) {
            roundedRect(cr, x + 3, y + 3, 58, 42, 6);
            strokeWith(cr, Colour{0.9, 0.78, 0.65}, 2);
        }
    for (double cx : {w * 0.3, w * 0.7}) {
        cairo_arc(cr, cx, h * 0.3, 70, 0, 2 * kPi);
        fillWith(cr, Colour{0.6, 0.85, 1.0});
        cairo_arc(cr, cx, h * 0.3, 70, 0, 2 * kPi);
        strokeWith(cr, Colour{0.75, 0.5, 0.6}, 12);
        cairo_move_to(cr, cx - 70, h * 0.3);
        cairo_line_to(cr, cx + 70, h * 0.3);
        cairo_move_to(cr, cx, h * 0.3 - 70);
        cairo_line_to(cr, cx, h * 0.3 + 70);
        strokeWith(cr, Colour{0.75, 0.5, 0.6}, 8);
        look::highlight(cr, cx - 30, h * 0.3 - 35, 16, 10);
    }
    cairo_rectangle(cr, 0, h * 0.16, w, 26);
    part(cr, Colour{0.74, 0.77, 0.8}, 3);
}

// The belt: a dark band with slats, on a row of rollers.
void drawConveyorBelt(cairo_t* cr, const Entry&, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    part(cr, Colour{0.62, 0.6, 0.62}, 3);
    cairo_rectangle(cr, 0, h * 0.12, w, h * 0.5);
    fillWith(cr, Colour{0.25, 0.24, 0.27});
    for (double x = 0; x < w; x += 40) {
        cairo_move_to(cr, x, h * 0.12);
        cairo_line_to(cr, x + 12, h * 0.62);
        strokeWith(cr, Colour{0.4, 0.38, 0.42}, 4);
    }
    for (double x = 32; x < w; x += 64) {
        cairo_arc(cr, x, h * 0.8, h * 0.15, 0, 2 * kPi);
        part(cr, Colour{0.8, 0.82, 0.85}, 2);
        cairo_arc(cr, x, h * 0.8, h * 0.04, 0, 2 * kPi);
        fillWith(cr, ink);
    }
}

// The belt's front lip and legs; the rest is clear so the bowls show above it.
void drawConveyorFront(cairo_t* cr, const Entry&, double w, double h) {
    const double lipTop = h - 214, lipBottom = h - 186;
    roundedRect(cr, -10, lipTop, w + 20, lipBottom - lipTop, 10);
    part(cr, Colour{1.0, 0.58, 0.2}, 3);
    for (double x = 24; x < w; x += 80) {
        cairo_arc(cr, x, (lipTop + lipBottom) / 2, 4, 0, 2 * kPi);
        fillWith(cr, ink);
    }
    for (double x : {w * 0.08, w * 0.36, w * 0.64, w * 0.92}) {
        cairo_rectangle(cr, x - 14, lipBottom, 28, h - lipBottom);
        part(cr, Colour{0.74, 0.77, 0.8}, 3);
    }
}

// A syrup machine: a glass tank of its syrup on a body that narrows to a nozzle at the bottom
// centre, a round button on the front.
void drawSyrupMachine(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour syrup = fillOf(e);
    const double lw = look::outline(w, h);
    roundedRect(cr, w * 0.12, h * 0.04, w * 0.76, h * 0.46, 18);
    part(cr, Colour{0.85, 0.95, 1.0, 0.9}, lw);
    roundedRect(cr, w * 0.16, h * 0.2, w * 0.68, h * 0.28, 12);
    fillWith(cr, syrup);
    look::highlight(cr, w * 0.3, h * 0.14, w * 0.08, h * 0.04);
    cairo_move_to(cr, w * 0.08, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.5);
    cairo_line_to(cr, w * 0.62, h * 0.86);
    cairo_line_to(cr, w * 0.38, h * 0.86);
    cairo_close_path(cr);
    part(cr, Colour{0.74, 0.77, 0.8}, lw);
    cairo_rectangle(cr, w * 0.43, h * 0.86, w * 0.14, h * 0.13);
    part(cr, Colour{0.5, 0.5, 0.55}, lw);
    cairo_arc(cr, w * 0.5, h * 0.62, h * 0.07, 0, 2 * kPi);
    part(cr, syrup, lw);
}

// A bowl of one colour per kind, 228 wide, its centre the bowl's middle.
void drawCandyBowl(cairo_t* cr, const Entry& e, double w, double h) {
    bowlShape(cr, fillOf(e), 4, h * 0.16, w - 8, h * 0.8, look::outline(w, h));
}

// Falling syrup: frames 1-4 a stream growing down from the top with a drop at its tip; frame 5
// only the syrup settled in the bowl, near the picture's bottom.
void drawSyrupPour(cairo_t* cr, const Entry& e, double w, double h) {
    const Colour syrup = fillOf(e);
    const int frame = e.frame + 1;
    if (frame >= 5) {
        ellipsePath(cr, w / 2, h - 40, w * 0.46, 14);
        part(cr, syrup, 2);
        look::highlight(cr, w * 0.38, h - 44, w * 0.12, 4);
        return;
    }
    const double end = (h - 30) * frame / 4;
    cairo_move_to(cr, w * 0.38, 0);
    cairo_line_to(cr, w * 0.62, 0);
    cairo_line_to(cr, w * 0.56, end);
    cairo_line_to(cr, w * 0.44, end);
    cairo_close_path(cr);
    part(cr, syrup, 2);
    cairo_arc(cr, w / 2, end, w * 0.14, 0, 2 * kPi);
    part(cr, syrup, 2);
    look::highlight(cr, w * 0.46, std::min(end, 30.0), w * 0.04, 8);
}

// The instruction card: a finger taps a machine and its syrup falls into the matching bowl.
void drawSyrupCard(cairo_t* cr, const Entry&, double w, double h) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 40);
    part(cr, Colour{1.0, 0.86, 0.92}, 5);
    const Colour syrup{0.9, 0.25, 0.45};
    cairo_save(cr);
    cairo_translate(cr, w * 0.3, h * 0.08);
    Entry machine;
    machine.keys["fill"] = "#e84073";
    drawSyrupMachine(cr, machine, 187, 150);
    cairo_restore(cr);
    cairo_rectangle(cr, w * 0.3 + 85, h * 0.08 + 150, 17, h * 0.36);
    part(cr, syrup, 2);
    bowlShape(cr, syrup, w * 0.3 - 20, h * 0.7, 228, 80, 4);
    cairo_rectangle(cr, 0, h * 0.9, w, 20);
    fillWith(cr, Colour{0.25, 0.24, 0.27, 0.8});
    // The tapping finger beside the machine's button.
    cairo_save(cr);
    cairo_translate(cr, w * 0.3 + 150, h * 0.32);
    cairo_rotate(cr, -0.5);
    roundedRect(cr, 0, 0, 34, 90, 16);
    part(cr, Colour{1.0, 0.84, 0.71}, 4);
    roundedRect(cr, -20, 60, 74, 70, 26);
    part(cr, Colour{1.0, 0.84, 0.71}, 4);
    cairo_restore(cr);
    // A green tick: the right syrup went in.
    cairo_move_to(cr, w * 0.78, h * 0.7);
    cairo_line_to(cr, w * 0.83, h * 0.78);
    cairo_line_to(cr, w * 0.93, h * 0.56);
    strokeWith(cr, Colour{0.25, 0.7, 0.3}, 16);
}

const Subject kSubjects[] = {
    {"factory_wall", drawFactoryWall},   {"conveyor_belt", drawConveyorBelt}, {"conveyor_front", drawConveyorFront},
    {"syrup_machine", drawSyrupMachine}, {"candy_bowl", drawCandyBowl},       {"syrup_pour", drawSyrupPour},
    {"syrup_card", drawSyrupCard},
};

}  // namespace

std::span<const Subject> conveyorSubjects() { return kSubjects; }

}  // namespace assetgen
