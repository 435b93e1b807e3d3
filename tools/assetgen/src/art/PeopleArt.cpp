#include "art/PeopleArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Pen.h"
#include "art/Look.h"
#include "art/Princess.h"

namespace assetgen {

namespace {

using namespace look;

// Which princess: who=1..4, by default the entry's first group.
int whoOf(const Entry& e) { return static_cast<int>(e.number("who", e.variant + 1)); }

// The pose= of a frame: walking and flying cycle the arms and feet, dancing lifts the arms.
Pose poseOf(const std::string& pose, int frame) {
    const double phase = std::sin(frame * kPi / 2 + 0.6);
    if (pose == "walk") return {0.25 + 0.35 * phase, 0.25 - 0.35 * phase, 6 * phase, -6 * phase, 0.3 * phase, 0};
    if (pose == "dance") {
        const double side = frame % 3 == 1 ? 0 : (frame % 3 == 0 ? 1 : -1);
        return {2.4 + 0.5 * side, 2.4 - 0.5 * side, -3 * side, 3 * side, side, 0.12 * side};
    }
    if (pose == "fly") return {2.9, 0.4 + 0.2 * phase, -4, 4, -1.2 + 0.4 * phase, 0};
    if (pose == "surf") return {1.35, 1.2, -5, 5, 0, 0};
    if (pose == "eat") return {0.3, 1.35, 0, 0, 0, 0};
    if (pose == "stand") return {};
    throw std::runtime_error("unknown pose: " + pose);
}

// A princess filling the picture; flying lies her along it, eating puts her head at the upper
// left so that it stands clear above and beside the contest's plate and table.
void princess(cairo_t* cr, const Entry& e, double w, double h) {
    const std::string pose = e.get("pose", "stand");
    cairo_save(cr);
    if (pose == "fly") {
        const double k = w * 0.8 / 170;
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, 1.25);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -50, -90);
    } else if (pose == "eat") {
        const double k = w * 0.13 / 19;
        cairo_translate(cr, w * 0.153 - 50 * k, h * 0.155 - 32 * k);
        cairo_scale(cr, k, k);
    } else {
        const double k = std::min(w * 0.95 / 100, h * 0.96 / 170);
        cairo_translate(cr, w / 2 - 50 * k, h - 167 * k);
        cairo_scale(cr, k, k);
    }
    drawPrincess(cr, whoOf(e), poseOf(pose, e.frame), e.get("face", "normal"));
    cairo_restore(cr);
}

// Her head in a round frame of the entry's colour.
void portrait(cairo_t* cr, const Entry& e, double w, double h) {
    const double r = std::min(w, h) / 2, lw = outline(w, h);
    cairo_arc(cr, w / 2, h / 2, r - lw / 2, 0, 2 * kPi);
    part(cr, fillOf(e), lw);
    cairo_save(cr);
    cairo_arc(cr, w / 2, h / 2, r - lw, 0, 2 * kPi);
    cairo_clip(cr);
    const double k = r * 1.5 / 50;
    cairo_translate(cr, w / 2 - 50 * k, h / 2 - 30 * k);
    cairo_scale(cr, k, k);
    drawPrincessHead(cr, whoOf(e), e.get("face", "smile"));
    cairo_restore(cr);
}

const Subject kSubjects[] = {{"princess", princess}, {"portrait", portrait}};

}  // namespace

std::span<const Subject> peopleSubjects() { return kSubjects; }

}  // namespace assetgen
