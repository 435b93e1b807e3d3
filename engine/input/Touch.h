#pragma once

#include "base/Ref.h"
#include "math/Vec2.h"

namespace eng {

// One finger, in scene points. The game may keep a touch after it ended.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Moves the finger: the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}
    int id_;
    Vec2 location_, previous_, start_;
};

}  // namespace eng
