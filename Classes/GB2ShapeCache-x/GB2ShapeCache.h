#pragma once

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "math/Vec2.h"

namespace eng {
class PlistValue;
}

// Named body outlines read from collision-shape lists (format 1), for the physics activities.
class GB2ShapeCache {
public:
    struct FixtureDef {
        b2FixtureDef fixture;           // shape points into `shape`; user data stays null
        std::unique_ptr<b2Shape> shape;
        int callbackData = 0;           // the list's "userdataCbValue", not applied to bodies
    };
    struct BodyDef {
        std::vector<FixtureDef> fixtures;  // in file order
        eng::Vec2 anchorPoint;             // fractions of the picture size, as written
    };

    static GB2ShapeCache* sharedGB2ShapeCache();

    // Reads a list through the asset search paths; a body name loaded again takes the new definition.
    // Polygon vertices become (x * sx / P, y * sy / P) metres; circles are not scaled.
    void addShapesWithFile(const std::string& plist, float sx, float sy);
    // One fixture on `body` per stored fixture of `shape`, in order.
    void addFixturesToBody(b2Body* body, const std::string& shape) const;
    // (0, 0) for a name no list defined.
    eng::Vec2 anchorPointForShape(const std::string& shape) const;
    // The stored definition, or null.
    const BodyDef* findBody(const std::string& shape) const;
    // Pixels per metre of the list loaded last; 0 before any.
    float getPtmRatio() const { return ptmRatio; }

private:
    struct Scale {
        float sx, sy, ptm;
    };
    // Where a fixture comes from, for its reports, and how its points are scaled.
    struct Place {
        const std::string& plist;
        const std::string& name;
        Scale scale;
    };
    void addBody(const std::string& plist, const std::string& name, const eng::PlistValue& body, Scale scale);
    void addFixtures(BodyDef& def, const Place& place, const eng::PlistValue& fixture);
    // Null (and reported) for an outline or circle Box2D cannot take.
    static std::unique_ptr<b2Shape> polygonShape(const Place& place, const eng::PlistValue& polygon);
    static std::unique_ptr<b2Shape> circleShape(const Place& place, const eng::PlistValue& circle);
    static void append(BodyDef& def, const FixtureDef& properties, std::unique_ptr<b2Shape> shape);
    const BodyDef* bodyOrReport(const std::string& shape) const;

    std::map<std::string, BodyDef> bodies;
    float ptmRatio = 0;
};
