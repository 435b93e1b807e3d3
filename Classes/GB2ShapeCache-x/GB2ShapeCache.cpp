/*
 * Reads lists of collision shapes, checks the numbers and keeps the results as ready Box2D fixture
 * definitions by body name. addShapesWithFile() validates the list's ratio and goes down through
 * addBody() and addFixtures() to polygonShape() or circleShape(), and append() ties a finished
 * shape to its fixture. A damaged part is reported and left out at its own level, so one bad
 * polygon doesn't cost the body its other fixtures. Physics code later asks by name for fixtures
 * or an anchor point, so the list has to be loaded first.
 */
#include "GB2ShapeCache-x/GB2ShapeCache.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"

using eng::PlistValue;

namespace {

// The first of `keys` that `dict` lacks, or null.
const char* missingKey(const PlistValue& dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (dict[key].isNone()) return key;
    return nullptr;
}

// No list here comes near these: a ratio outside them or a point beyond a few screens is a damaged
// file, and either would hand Box2D vertices too large to compute with (or not finite at all).
constexpr float kSmallestRatio = 1;
constexpr float kLargestRatio = 1024;
// Applied to the file's own numbers, before scaling: at ratio 1 and scale 1 a vertex lies at most
// 8192 metres out on each axis.
constexpr float kFarthestPoint = 8192;

bool isPlausible(float value) { return std::isfinite(value) && std::fabs(value) <= kFarthestPoint; }
bool isPlausible(eng::Vec2 point) { return isPlausible(point.x) && isPlausible(point.y); }

// Box2D welds points closer than half a linear slop and needs a hull of some area; anything less
// trips its assertions, so such outlines are refused here.
bool isSolidOutline(const std::vector<b2Vec2>& points) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> unique;
    for (const b2Vec2& p : points) {
        bool close = false;
        for (const b2Vec2& q : unique) close = close || b2DistanceSquared(p, q) < weld * weld;
        if (!close) unique.push_back(p);
    }
    // One triangle of real area among the distinct points is enough; half the cross product is
    // that area. With fewer than three distinct points the loops find none. The cubic cost is
    // small, as the caller has limited the point count.
    for (std::size_t i = 0; i < unique.size(); ++i)
        for (std::size_t j = i + 1; j < unique.size(); ++j)
            for (std::size_t k = j + 1; k < unique.size(); ++k)
                if (0.5f * std::fabs(b2Cross(unique[j] - unique[i], unique[k] - unique[i])) > b2_epsilon)
                    return true;
    return false;
}

// The first of `keys` whose number is not finite or is negative, or null.
const char* negativeKey(const PlistValue& dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const float value = dict[key].asFloat();
        if (!(std::isfinite(value) && value >= 0)) return key;
    }
    return nullptr;
}

b2FixtureDef fixtureProperties(const PlistValue& fixture) {
    b2FixtureDef def;
    def.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].asInt());
    def.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInt());
    // The group is signed in Box2D: fixtures sharing a negative group don't collide, a shared
    // positive one makes them collide regardless of the masks.
    def.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].asInt());
    def.friction = fixture["friction"].asFloat();
    def.density = fixture["density"].asFloat();
    def.restitution = fixture["restitution"].asFloat();
    def.isSensor = fixture["isSensor"].asFloat() != 0;
    return def;
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
    static GB2ShapeCache* cache = new GB2ShapeCache();
    return cache;
}

void GB2ShapeCache::addShapesWithFile(const std::string& plist, float sx, float sy) {
    if (!eng::FileUtils::instance().exists(plist)) {
        ENG_REPORT(false, "Shape-file not found: %s", plist.c_str());
        return;
    }
    PlistValue root = eng::PlistReader::readFile(plist);
    if (root.asDict().empty()) {
        ENG_REPORT(false, "plist file empty or not existing: %s", plist.c_str());
        return;
    }
    const PlistValue& metadata = root["metadata"];
    ENG_REPORT(metadata["format"].asInt() == 1, "Format not supported: %s", plist.c_str());
    float ptm = metadata["ptm_ratio"].asFloat();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(ptm >= kSmallestRatio && ptm <= kLargestRatio)) {
        ENG_REPORT(false, "%s: ptm_ratio missing or outside %g to %g, list skipped", plist.c_str(),
                   double(kSmallestRatio), double(kLargestRatio));
        return;
    }
    // Set after the checks, so a refused list leaves the earlier ratio. Bodies already stored keep
    // the ratio they were converted with, so lists used together need the same one.
    ptmRatio = ptm;
    for (const auto& [name, body] : root["bodies"].asDict()) addBody(plist, name, body, {sx, sy, ptm});
}

void GB2ShapeCache::addBody(const std::string& plist, const std::string& name, const PlistValue& body,
                            Scale scale) {
    if (body["anchorpoint"].isNone()) {
        ENG_REPORT(false, "%s: body \"%s\" has no anchorpoint, skipped", plist.c_str(), name.c_str());
        return;
    }
    BodyDef def;
    def.anchorPoint = body["anchorpoint"].asPoint();
    if (!isPlausible(def.anchorPoint)) {
        ENG_REPORT(false, "%s: body \"%s\": anchorpoint out of range, skipped", plist.c_str(), name.c_str());
        return;
    }
    const Place place{plist, name, scale};
    for (const PlistValue& fixture : body["fixtures"].asArray()) addFixtures(def, place, fixture);
    // Stored last: a body refused above leaves an earlier definition of that name in place. The
    // move keeps the shapes at their addresses, so the fixtures' shape pointers stay valid. A body
    // whose fixtures were all refused is still stored, without fixtures.
    bodies[name] = std::move(def);
}

void GB2ShapeCache::addFixtures(BodyDef& def, const Place& place, const PlistValue& fixture) {
    const char* name = place.name.c_str();
    if (const char* key = missingKey(fixture, {"filter_categoryBits", "filter_maskBits", "filter_groupIndex",
                                               "friction", "density", "restitution", "isSensor", "fixture_type"})) {
        ENG_REPORT(false, "body \"%s\": fixture without \"%s\", skipped", name, key);
        return;
    }
    if (const char* key = negativeKey(fixture, {"friction", "density", "restitution"})) {
        ENG_REPORT(false, "%s: body \"%s\": fixture's \"%s\" is not a finite number of at least 0, skipped",
                   place.plist.c_str(), name, key);
        return;
    }
    const FixtureDef properties{fixtureProperties(fixture), nullptr, fixture["userdataCbValue"].asInt()};
    const std::string type = fixture["fixture_type"].asString();
    if (type == "POLYGON") {
        // Each polygon becomes a Box2D fixture of its own with the same properties, which lets
        // several convex pieces form a concave outline.
        for (const PlistValue& polygon : fixture["polygons"].asArray())
            append(def, properties, polygonShape(place, polygon));
    } else if (type == "CIRCLE") {
        append(def, properties, circleShape(place, fixture["circle"]));
    } else {
        ENG_REPORT(false, "Unknown fixtureType: \"%s\" in body \"%s\"", type.c_str(), name);
    }
}

void GB2ShapeCache::append(BodyDef& def, const FixtureDef& properties, std::unique_ptr<b2Shape> shape) {
    if (!shape) return;
    FixtureDef& added = def.fixtures.emplace_back(FixtureDef{properties.fixture, std::move(shape), properties.callbackData});
    // Points to the heap object the unique_ptr now owns, so it survives growth of the vector. It
    // must be set here, since the shared properties carry a null shape.
    added.fixture.shape = added.shape.get();
}

std::unique_ptr<b2Shape> GB2ShapeCache::polygonShape(const Place& place, const PlistValue& polygon) {
    std::vector<b2Vec2> points;
    for (const PlistValue& point : polygon.asArray()) {
        eng::Vec2 p = point.asPoint();
        if (!isPlausible(p)) {
            ENG_REPORT(false, "%s: body \"%s\": polygon point \"%s\" is not finite or lies beyond %g, skipped",
                       place.plist.c_str(), place.name.c_str(), point.asString().c_str(), double(kFarthestPoint));
            return nullptr;
        }
        // With scale 1 and ratio 32, the point (64, 32) becomes (2, 1) metres.
        points.emplace_back(p.x * place.scale.sx / place.scale.ptm, p.y * place.scale.sy / place.scale.ptm);
    }
    // The outline is tested in metres, as Box2D will see it: a scale of 0 flattens it and gets it
    // refused. The count comes first to bound the triangle search.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices || !isSolidOutline(points)) {
        ENG_REPORT(false, "body \"%s\": polygon of %zu points is not a solid outline of 3 to %d points, skipped",
                   place.name.c_str(), points.size(), b2_maxPolygonVertices);
        return nullptr;
    }
    auto shape = std::make_unique<b2PolygonShape>();
    // Set() builds the convex hull, so dents in an outline would be lost.
    shape->Set(points.data(), static_cast<int32>(points.size()));
    return shape;
}

std::unique_ptr<b2Shape> GB2ShapeCache::circleShape(const Place& place, const PlistValue& circle) {
    if (const char* key = missingKey(circle, {"radius", "position"})) {
        ENG_REPORT(false, "body \"%s\": circle without \"%s\", skipped", place.name.c_str(), key);
        return nullptr;
    }
    const float radius = circle["radius"].asFloat();
    const eng::Vec2 centre = circle["position"].asPoint();
    if (!(isPlausible(radius) && radius > 0 && isPlausible(centre))) {
        ENG_REPORT(false, "%s: body \"%s\": circle's radius or position is out of range, skipped",
                   place.plist.c_str(), place.name.c_str());
        return nullptr;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius / place.scale.ptm;
    shape->m_p.Set(centre.x / place.scale.ptm, centre.y / place.scale.ptm);
    return shape;
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& shape) const {
    // CreateFixture() clones the shape, so one definition can serve many bodies while the cache
    // keeps its own. Box2D forbids the call while the world is stepping.
    if (const BodyDef* def = bodyOrReport(shape))
        for (const FixtureDef& fixture : def->fixtures) body->CreateFixture(&fixture.fixture);
}

eng::Vec2 GB2ShapeCache::anchorPointForShape(const std::string& shape) const {
    const BodyDef* def = bodyOrReport(shape);
    return def ? def->anchorPoint : eng::Vec2();
}

const GB2ShapeCache::BodyDef* GB2ShapeCache::findBody(const std::string& shape) const {
    auto it = bodies.find(shape);
    // Map entries don't move when others are added, so the pointer stays usable, but loading the
    // name again replaces what it shows.
    return it == bodies.end() ? nullptr : &it->second;
}

const GB2ShapeCache::BodyDef* GB2ShapeCache::bodyOrReport(const std::string& shape) const {
    const BodyDef* def = findBody(shape);
    ENG_REPORT(def, "no collision shape named \"%s\" was loaded", shape.c_str());
    return def;
}
