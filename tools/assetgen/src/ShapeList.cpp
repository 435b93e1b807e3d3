/*
 * Collects the pictures that name a given shape list and writes a collision body for each body
 * key. bodyOf takes the outline computed from the picture's entry, wraps it in a fixture with
 * physical settings and adds the anchor point; shapeListDocument gathers the bodies and the
 * metadata under one root. A missing body key, a bad anchor or a list without pictures ends in an
 * exception.
 */
#include "ShapeList.h"

#include <stdexcept>

#include "Outline.h"
#include "Plist.h"

namespace assetgen {

namespace {

constexpr int kPixelsPerMetre = 32;

// By default a sensor (the surfing sprites drive their bodies and only contacts matter); walls
// that stop a ball say sensor=0.
Plist fixtureBase(const Entry& picture) {
    Plist f = Plist::dict();
    f.set("density", Plist::real(picture.number("density", 1)));
    f.set("friction", Plist::real(picture.number("friction", 0)));
    f.set("restitution", Plist::real(0));
    f.set("filter_categoryBits", Plist::integer(1));
    f.set("filter_groupIndex", Plist::integer(0));
    f.set("filter_maskBits", Plist::integer(65535));
    // Any non-zero sensor value is written as 1.
    f.set("isSensor", Plist::integer(picture.number("sensor", 1) != 0 ? 1 : 0));
    return f;
}

Plist bodyOf(const Entry& picture) {
    Outline outline = outlineOf(picture);
    Plist fixture = fixtureBase(picture);
    if (outline.circle) {
        fixture.set("fixture_type", Plist::string("CIRCLE"));
        Plist circle = Plist::dict();
        circle.set("radius", Plist::real(outline.radius));
        circle.set("position", Plist::string(pointText(outline.centre.x, outline.centre.y)));
        fixture.set("circle", std::move(circle));
    } else {
        fixture.set("fixture_type", Plist::string("POLYGON"));
        Plist polygons = Plist::array();
        for (const auto& polygon : outline.polygons) {
            // The reference points into polygons, so the points go straight into the stored array.
            // It is fetched anew each round because the next add may move it.
            Plist& points = polygons.add(Plist::array());
            for (const auto& p : polygon) points.add(Plist::string(pointText(p.x, p.y)));
        }
        fixture.set("polygons", std::move(polygons));
    }
    Plist body = Plist::dict();
    auto anchor = parsePoints(picture.get("anchor", "0.5,0.5"), picture.source);
    // The parser accepts a whole list of points, so "0.5,0.5 1,1" has to be refused here.
    if (anchor.size() != 1) throw std::runtime_error(picture.source + ": anchor must be one point");
    body.set("anchorpoint", Plist::string(pointText(anchor[0].x, anchor[0].y)));
    // set returns the stored array, which lets the single fixture be added in the same statement.
    // A circle or a whole group of polygons therefore shares one fixture.
    body.set("fixtures", Plist::array()).add(std::move(fixture));
    return body;
}

}  // namespace

std::string shapeListDocument(const Entry& list, const std::vector<Entry>& all) {
    Plist bodies = Plist::dict();
    for (const auto& e : all)
        if (e.kind == "picture" && e.get("list") == list.path) {
            if (!e.has("body")) throw std::runtime_error(e.source + ": a picture in a shape list needs body=");
            // Two pictures with the same body key leave one body, that of the later entry.
            bodies.set(e.get("body"), bodyOf(e));
        }
    if (bodies.size() == 0)
        throw std::runtime_error(list.source + ": no picture names this shape list");
    Plist metadata = Plist::dict();
    metadata.set("format", Plist::integer(1));
    metadata.set("ptm_ratio", Plist::real(list.number("ptm", kPixelsPerMetre)));
    Plist root = Plist::dict();
    root.set("bodies", std::move(bodies));
    root.set("metadata", std::move(metadata));
    return root.document();
}

}  // namespace assetgen
