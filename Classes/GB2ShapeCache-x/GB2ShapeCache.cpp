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
    for (std::size_t i = 0; i < unique.size(); ++i)
        for (std::size_t j = i + 1; j < unique.size(); ++j)
            for (std::size_t k = j + 1; k < unique.size(); ++k)
                if (0.5f * std::fabs(b2Cross(unique[j] - unique[i], unique[k] - unique[i])) > b2_epsilon)
                    return true;
    return false;
}

b2FixtureDef fixtureProperties(const PlistValue& fixture) {
    b2FixtureDef def;
    def.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].asInt());
    def.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInt());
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
    if (!(ptm > 0)) {
        ENG_REPORT(false, "%s: ptm_ratio missing or not positive, list skipped", plist.c_str());
        return;
    }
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
    for (const PlistValue& fixture : body["fixtures"].asArray()) addFixtures(def, name, fixture, scale);
    bodies[name] = std::move(def);
}

void GB2ShapeCache::addFixtures(BodyDef& def, const std::string& name, const PlistValue& fixture, Scale scale) {
    if (const char* key = missingKey(fixture, {"filter_categoryBits", "filter_maskBits", "filter_groupIndex",
                                               "friction", "density", "restitution", "isSensor", "fixture_type"})) {
        ENG_REPORT(false, "body \"%s\": fixture without \"%s\", skipped", name.c_str(), key);
        return;
    }
    const b2FixtureDef properties = fixtureProperties(fixture);
    const int callbackData = fixture["userdataCbValue"].asInt();
    auto append = [&](std::unique_ptr<b2Shape> shape) {
        FixtureDef& added = def.fixtures.emplace_back(FixtureDef{properties, std::move(shape), callbackData});
        added.fixture.shape = added.shape.get();
    };

    const std::string type = fixture["fixture_type"].asString();
    if (type == "POLYGON") {
        for (const PlistValue& polygon : fixture["polygons"].asArray()) {
            std::vector<b2Vec2> points;
            for (const PlistValue& point : polygon.asArray()) {
                eng::Vec2 p = point.asPoint();
                points.emplace_back(p.x * scale.sx / scale.ptm, p.y * scale.sy / scale.ptm);
            }
            if (points.size() < 3 || points.size() > b2_maxPolygonVertices || !isSolidOutline(points)) {
                ENG_REPORT(false, "body \"%s\": polygon of %zu points is not a solid outline of 3 to %d points, "
                                  "skipped", name.c_str(), points.size(), b2_maxPolygonVertices);
                continue;
            }
            auto shape = std::make_unique<b2PolygonShape>();
            shape->Set(points.data(), static_cast<int32>(points.size()));
            append(std::move(shape));
        }
    } else if (type == "CIRCLE") {
        const PlistValue& circle = fixture["circle"];
        if (const char* key = missingKey(circle, {"radius", "position"})) {
            ENG_REPORT(false, "body \"%s\": circle without \"%s\", skipped", name.c_str(), key);
            return;
        }
        auto shape = std::make_unique<b2CircleShape>();
        eng::Vec2 centre = circle["position"].asPoint();
        shape->m_radius = circle["radius"].asFloat() / scale.ptm;
        shape->m_p.Set(centre.x / scale.ptm, centre.y / scale.ptm);
        append(std::move(shape));
    } else {
        ENG_REPORT(false, "Unknown fixtureType: \"%s\" in body \"%s\"", type.c_str(), name.c_str());
    }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& shape) const {
    if (const BodyDef* def = bodyOrReport(shape))
        for (const FixtureDef& fixture : def->fixtures) body->CreateFixture(&fixture.fixture);
}

eng::Vec2 GB2ShapeCache::anchorPointForShape(const std::string& shape) const {
    const BodyDef* def = bodyOrReport(shape);
    return def ? def->anchorPoint : eng::Vec2();
}

const GB2ShapeCache::BodyDef* GB2ShapeCache::findBody(const std::string& shape) const {
    auto it = bodies.find(shape);
    return it == bodies.end() ? nullptr : &it->second;
}

const GB2ShapeCache::BodyDef* GB2ShapeCache::bodyOrReport(const std::string& shape) const {
    const BodyDef* def = findBody(shape);
    ENG_REPORT(def, "no collision shape named \"%s\" was loaded", shape.c_str());
    return def;
}
