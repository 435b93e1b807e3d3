#pragma once

#include "math/Rect.h"

namespace eng {
class Node;
}

namespace namespaceWK {

// Lays screens drawn for the design box out on any frame: the scene space is the design box
// enlarged on the frame's longer axis, so the box stays whole and centred with no border.
class WKVisibleRect {
public:
    // Once at launch, with the frame size in pixels and the design size.
    static void setupVisibleRect(const eng::Size& frame, const eng::Size& design);

    static eng::Size getRealDesignSize();
    static eng::Size getDesignSize();
    static eng::Size getFrameSize();
    // At least 1; full-screen backgrounds are scaled by it.
    static float getRealDesignScale();
    static eng::Vec2 getDesignOffset();
    static eng::Vec2 getTopLeftOffset();
    static eng::Vec2 getDesignCeneter();

    // A design point in scene space; each flag pushes it out to that visible edge.
    static eng::Vec2 getPosition(float x, float y, bool top = false, bool bottom = false, bool left = false);
    static void setPosition(eng::Node* node, float x, float y, bool top = false, bool bottom = false,
                            bool left = false, bool right = false);
    // The position that keeps a node in place when its anchor changes from b to a.
    static eng::Vec2 conformByAnchorPoint(eng::Node* node, const eng::Vec2& position, const eng::Vec2& a,
                                          const eng::Vec2& b);

    // Margins in frame pixels, kept in scene points; posts "NotifyRetainOffset".
    static void initRetainOffset(int left, int top, int right, int bottom);
    static int getRetainOffsetTop();
    static void setPositionWithRetainOffset(eng::Node* node, float x, float y, bool top, bool bottom);

    // The visible area as the engine has it now.
    static eng::Vec2 getOriginalPoint();
    static eng::Size getGlvisibleSize();
    static eng::Vec2 getCenterOfScene();
    static eng::Vec2 getPointOfSceneRightBottom();
    static eng::Vec2 getPointOfSceneRightUp();
    static eng::Vec2 getPointOfSceneLeftUp();

    // Where dragged pieces may move: the visible area less a bottom strip (50 on tablets, 90 else).
    static eng::Rect getMovableRect();
    static eng::Rect getMovableRect(bool isTablet);
    // True only when `inner` lies strictly inside `outer`; touching edges count as outside.
    static bool JudgeContain(const eng::Rect& outer, const eng::Rect& inner);
};

}  // namespace namespaceWK
