#pragma once

#include <string>

#include "math/Rect.h"

namespace eng {

// The window's frame in pixels and the design resolution shown in it with the no-border policy:
// the design area fills the frame, cropped evenly on the long side.
class View {
public:
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frame_; }
    void setDesignResolution(const Size& design);
    // Scene size: the design resolution.
    const Size& getDesignSize() const { return design_; }
    float getScale() const { return scale_; }
    // In pixels, may start below zero (cropped).
    const Rect& getViewport() const { return viewport_; }
    Vec2 getVisibleOrigin() const { return visible_.origin; }
    Size getVisibleSize() const { return visible_.size; }
    const Rect& getVisibleRect() const { return visible_; }
    // A window pixel, measured from the top, to a scene point.
    Vec2 pixelToScene(const Vec2& pixel) const;

private:
    void recompute();

    std::string name_ = "My Game";
    Size frame_{1024, 768};
    Size design_{1024, 768};
    float scale_ = 1;
    Rect viewport_{0, 0, 1024, 768};
    Rect visible_{0, 0, 1024, 768};
};

}  // namespace eng
