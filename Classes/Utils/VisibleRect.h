#pragma once

#include "math/Rect.h"

// Edge and corner points of the visible area, read from the engine at each call.
class VisibleRect {
public:
    static eng::Rect getVisibleRect();
    static eng::Vec2 left();
    static eng::Vec2 right();
    static eng::Vec2 top();
    static eng::Vec2 bottom();
    static eng::Vec2 center();
    static eng::Vec2 leftTop();
    static eng::Vec2 rightTop();
    static eng::Vec2 leftBottom();
    static eng::Vec2 rightBottom();

private:
    // Refreshes s_visibleRect from the engine and returns it.
    static const eng::Rect& refreshed();
    static eng::Rect s_visibleRect;
};
