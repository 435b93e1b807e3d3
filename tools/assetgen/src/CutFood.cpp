/*
 * Cuts a drawn food into four slices along three tilted lines and writes the matching cut-line
 * list. Pictures and list both start from a Cut built by cutOf, which checks size and angles, and
 * take their geometry from it, so they agree on where a slice lies. The whole food is drawn anew
 * for each picture, then clipped to a slice or faded under the dashed lines. Heights in a Cut
 * count up from the bottom while cairo's rows count down, so the drawing code swaps top and
 * bottom.
 */
#include "CutFood.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Colour.h"
#include "Outline.h"
#include "Painter.h"
#include "Plist.h"
#include "art/Subject.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kKnifeEdgeDegrees = 20.2;

struct Cut {
    double w, h;
    std::vector<double> rotations;  // three, degrees

    // x of line j (1..3) at height y from the bottom; lines 0 and 4 are the food's sides.
    double lineX(int j, double y) const {
        if (j <= 0) return 0;
        if (j >= 4) return w;
        double tilt = std::tan((rotations[j - 1] + kKnifeEdgeDegrees) * kPi / 180);
        return w * j / 4 + (y - h / 2) * tilt;
    }
    // The outermost columns that the slanted sides reach, held within the food. Neighbours share
    // columns: in the example above slice 1 ends at 78.9 while slice 2 begins at 21.1.
    double sliceLeft(int i) const { return std::max(0.0, std::min(lineX(i - 1, 0), lineX(i - 1, h))); }
    double sliceRight(int i) const { return std::min(w, std::max(lineX(i, 0), lineX(i, h))); }
};

Cut cutOf(const Entry& e) {
    Size size = parseSize(e.get("size"), e.source);
    Cut cut{double(size.w), double(size.h), {}};
    const std::string text = e.get("rotations");
    try {
        for (size_t start = 0;;) {
            auto comma = text.find(',', start);
            // stod reports both bad text and overflow as a logic_error, so the one catch below
            // covers them.
            cut.rotations.push_back(std::stod(text.substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } catch (const std::logic_error&) {
        throw std::runtime_error(e.source + ": rotations must be numbers: " + text);
    }
    if (cut.rotations.size() != 3) throw std::runtime_error(e.source + ": rotations needs three angles");
    // Rotations may thus run from -15.2 to 39.8, which keeps the lines leaning right and tan far
    // from its pole at 90 degrees.
    for (double r : cut.rotations)
        if (r + kKnifeEdgeDegrees < 5 || r + kKnifeEdgeDegrees > 60)
            throw std::runtime_error(e.source + ": a rotation + 20.2 must lie in 5..60 degrees");
    // Straight lines in order at the bottom and top edges are in order at every height between, so
    // two heights suffice.
    for (int j = 0; j < 4; ++j)
        for (double y : {0.0, cut.h})
            if (cut.lineX(j, y) >= cut.lineX(j + 1, y))
                throw std::runtime_error(e.source + ": the cut lines cross or leave the food's box");
    return cut;
}

void drawFood(cairo_t* cr, const Entry& e, double w, double h) {
    SubjectDraw draw = findSubject(e.get("shape"));
    if (!draw) throw std::runtime_error(e.source + ": a cut food needs shape=<a food>");
    draw(cr, e, w, h);
}

cairo_surface_t* slice(const Entry& e, const Cut& cut, int i) {
    // Widened to whole pixels so that a partly covered edge column is kept; cutLineDocument must
    // round the same way to find the slice's centre.
    double left = std::floor(cut.sliceLeft(i)), right = std::ceil(cut.sliceRight(i));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(right - left), int(cut.h));
    cairo_t* cr = cairo_create(s);
    // After this shift the path and the food are both drawn in whole-food coordinates.
    cairo_translate(cr, -left, 0);
    // Between line i - 1 and line i (y flipped: the picture's rows start at the top).
    cairo_move_to(cr, cut.lineX(i - 1, cut.h), 0);
    cairo_line_to(cr, cut.lineX(i, cut.h), 0);
    cairo_line_to(cr, cut.lineX(i, 0), cut.h);
    cairo_line_to(cr, cut.lineX(i - 1, 0), cut.h);
    cairo_close_path(cr);
    cairo_clip(cr);
    drawFood(cr, e, cut.w, cut.h);
    // Drops the context alone; the surface lives on through the reference handed to the caller.
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* linePicture(const Entry& e, const Cut& cut) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cut.w), int(cut.h));
    cairo_t* cr = cairo_create(s);
    // The group flattens the food into one picture before fading. With 0.3 applied to each drawing
    // step instead, covered shapes would show through.
    cairo_push_group(cr);
    drawFood(cr, e, cut.w, cut.h);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    const double dash[] = {10, 6};
    cairo_set_dash(cr, dash, 2, 0);
    for (int j = 1; j <= 3; ++j) {
        cairo_move_to(cr, cut.lineX(j, cut.h), 0);
        cairo_line_to(cr, cut.lineX(j, 0), cut.h);
    }
    Colour{1, 1, 1, 1}.use(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return s;
}

}  // namespace

std::vector<std::string> writeCutFood(const Entry& e, const std::string& root) {
    Cut cut = cutOf(e);
    std::vector<std::string> paths;
    for (int i = 1; i <= 4; ++i) {
        paths.push_back(e.path + "_" + std::to_string(i) + ".png");
        savePicture(slice(e, cut, i), root + "/" + paths.back());
    }
    paths.push_back(e.path + "_line.png");
    savePicture(linePicture(e, cut), root + "/" + paths.back());
    return paths;
}

std::string cutLineDocument(const Entry& list, const std::vector<Entry>& all) {
    auto centre = parsePoints(list.get("centre", "512,384"), list.source);
    if (centre.size() != 1) throw std::runtime_error(list.source + ": centre must be one point");
    const Point c = centre.front();
    Plist root = Plist::dict();
    for (const auto& e : all) {
        if (e.kind != "cutfood" || e.get("list") != list.path) continue;
        Cut cut = cutOf(e);
        const std::string name = e.path.substr(e.path.rfind('/') + 1);
        Plist food = Plist::dict();
        food.set("knife", Plist::string(pointText(c.x, c.y)));
        food.set("line", Plist::string(pointText(c.x, c.y)));
        food.set(name + "0", Plist::string(pointText(c.x, c.y)));
        for (int i = 1; i <= 4; ++i) {
            // The crop's middle, moved so that the food's middle falls on c. Columns 21 to 129 of
            // a 200 wide food have their middle at 75, so with c.x = 512 the slice goes to 487.
            double middle = (std::floor(cut.sliceLeft(i)) + std::ceil(cut.sliceRight(i))) / 2;
            food.set(name + std::to_string(i), Plist::string(pointText(c.x + middle - cut.w / 2, c.y)));
        }
        for (int j = 1; j <= 3; ++j) {
            Plist line = Plist::dict();
            line.set("rotation", Plist::real(cut.rotations[j - 1]));
            // At half height the tilt term of lineX is zero, so this point lies on the line
            // whatever its rotation.
            line.set("pos", Plist::string(pointText(cut.w * j / 4, cut.h / 2)));
            food.set("line" + std::to_string(j), std::move(line));
        }
        root.set(name, std::move(food));
    }
    if (root.size() == 0) throw std::runtime_error(list.source + ": no cut food names this list");
    return root.document();
}

}  // namespace assetgen
