/*
 * Maps design coordinates to scene coordinates and reports the visible area. setupVisibleRect
 * derives the scale and offsets kept in the file-level variables, and the positioning methods read
 * them, so it has to run first. initRetainOffset depends on those values too and adds screen
 * margins. The visible-area getters use none of this state and ask the Director each time.
 */
#include "Utils/WKVisibleRect.h"

#include "WKSystemFunction.h"
#include "base/NotificationCenter.h"
#include "director/Director.h"
#include "node/Node.h"

namespace namespaceWK {

namespace {
eng::Size frameSize;
eng::Size designSize;
float realDesignScale = 1.0f;
eng::Size realDesignSize;
// Non-zero on one axis at most, the one the frame is relatively longer on, whereas designOffset
// grows on both axes together.
eng::Vec2 topLeftOffset;
eng::Vec2 designOffset;
struct {
    int left = 0, top = 0, right = 0, bottom = 0;
} retainOffset;

// Shifts the point by the centring offset, then by the same offset again towards the flagged edge.
// With a 400 x 200 design and offset (100, 50), the top-left point (0, 200) becomes (0, 300). When
// top and bottom are both set, top wins.
eng::Vec2 designToScene(float x, float y, bool top, bool bottom, bool left) {
    eng::Vec2 p(x + designOffset.x, y + designOffset.y);
    if (top) p.y += designOffset.y;
    else if (bottom) p.y -= designOffset.y;
    if (left) p.x -= designOffset.x;
    return p;
}
}  // namespace

// A 1200 x 400 frame with a 400 x 200 design gives sx 3 and sy 2, so the scale is 1.5, the real
// design size 600 x 300, topLeftOffset (100, 0) and designOffset (100, 50). Equal ratios give
// scale 1 and no offsets. Both design sides must be non-zero, as they divide here.
void WKVisibleRect::setupVisibleRect(const eng::Size& frame, const eng::Size& design) {
    frameSize = frame;
    designSize = design;
    float sx = frame.width / design.width;
    float sy = frame.height / design.height;
    if (sx > sy) {
        realDesignScale = sx / sy;
        topLeftOffset = {design.width * (realDesignScale - 1) / 2, 0};
    } else {
        realDesignScale = sy / sx;
        topLeftOffset = {0, design.height * (realDesignScale - 1) / 2};
    }
    realDesignSize = design * realDesignScale;
    designOffset = {(realDesignSize.width - design.width) / 2, (realDesignSize.height - design.height) / 2};
}

eng::Size WKVisibleRect::getRealDesignSize() { return realDesignSize; }
eng::Size WKVisibleRect::getDesignSize() { return designSize; }
eng::Size WKVisibleRect::getFrameSize() { return frameSize; }
float WKVisibleRect::getRealDesignScale() { return realDesignScale; }
eng::Vec2 WKVisibleRect::getDesignOffset() { return designOffset; }
eng::Vec2 WKVisibleRect::getTopLeftOffset() { return topLeftOffset; }
eng::Vec2 WKVisibleRect::getDesignCeneter() { return {designSize.width / 2, designSize.height / 2}; }

eng::Vec2 WKVisibleRect::getPosition(float x, float y, bool top, bool bottom, bool left) {
    return designToScene(x, y, top, bottom, left);
}

void WKVisibleRect::setPosition(eng::Node* node, float x, float y, bool top, bool bottom, bool left, bool right) {
    eng::Vec2 p = designToScene(x, y, top, bottom, left);
    // designToScene has no right flag, so that push is added here. Left and right together cancel
    // out.
    if (right) p.x += designOffset.x;
    node->setPosition(p);
}

// Moves the position by the anchor difference times the content size; scale and rotation are not
// considered. For a node 100 wide going from anchor x 0.5 to 0, x drops by 50, to where its left
// edge already was.
eng::Vec2 WKVisibleRect::conformByAnchorPoint(eng::Node* node, const eng::Vec2& position, const eng::Vec2& a,
                                              const eng::Vec2& b) {
    const eng::Size& size = node->getContentSize();
    return position + eng::Vec2((a.x - b.x) * size.width, (a.y - b.y) * size.height);
}

// Turns frame pixels into scene points per axis and drops the fraction. With a 1200 x 400 frame
// and a 600 x 300 scene, a top margin of 50 gives 37.5, kept as 37. The frame size divides here,
// so setupVisibleRect must come first.
void WKVisibleRect::initRetainOffset(int left, int top, int right, int bottom) {
    float perPixelX = realDesignSize.width / frameSize.width;
    float perPixelY = realDesignSize.height / frameSize.height;
    retainOffset.left = static_cast<int>(left * perPixelX);
    retainOffset.right = static_cast<int>(right * perPixelX);
    retainOffset.top = static_cast<int>(top * perPixelY);
    retainOffset.bottom = static_cast<int>(bottom * perPixelY);
    // Posted after all four margins are stored, so observers that read them get the new values.
    eng::NotificationCenter::instance().post("NotifyRetainOffset");
}

int WKVisibleRect::getRetainOffsetTop() { return retainOffset.top; }

// Pushes by topLeftOffset less the margin, so the point stops short of the edge. A 400 x 400 frame
// with a 400 x 200 design has y offsets of 100: y 200 with top set and a margin of 30 becomes 300,
// then 370. Unlike in designToScene, both flags apply if both are set.
void WKVisibleRect::setPositionWithRetainOffset(eng::Node* node, float x, float y, bool top, bool bottom) {
    eng::Vec2 p(x + designOffset.x, y + designOffset.y);
    if (top) p.y += topLeftOffset.y - retainOffset.top;
    if (bottom) p.y -= topLeftOffset.y - retainOffset.bottom;
    node->setPosition(p);
}

eng::Vec2 WKVisibleRect::getOriginalPoint() { return eng::Director::instance().getVisibleOrigin(); }
eng::Size WKVisibleRect::getGlvisibleSize() { return eng::Director::instance().getVisibleSize(); }

// Halves and adds in double, so the result is rounded to float only once, at the end.
eng::Vec2 WKVisibleRect::getCenterOfScene() {
    eng::Vec2 origin = getOriginalPoint();
    eng::Size size = getGlvisibleSize();
    return {static_cast<float>(double(origin.x) + double(size.width) / 2),
            static_cast<float>(double(origin.y) + double(size.height) / 2)};
}

eng::Vec2 WKVisibleRect::getPointOfSceneRightBottom() { return getOriginalPoint() + eng::Vec2(getGlvisibleSize().width, 0); }

eng::Vec2 WKVisibleRect::getPointOfSceneRightUp() {
    eng::Size size = getGlvisibleSize();
    return getOriginalPoint() + eng::Vec2(size.width, size.height);
}

eng::Vec2 WKVisibleRect::getPointOfSceneLeftUp() { return getOriginalPoint() + eng::Vec2(0, getGlvisibleSize().height); }

eng::Rect WKVisibleRect::getMovableRect() { return getMovableRect(WKSystemFunction().isTabletAvailable()); }

eng::Rect WKVisibleRect::getMovableRect(bool isTablet) {
    float strip = isTablet ? 50 : 90;
    eng::Vec2 origin = getOriginalPoint();
    eng::Size size = getGlvisibleSize();
    // The origin rises by as much as the height shrinks, which leaves the top edge where it was.
    return {origin.x, origin.y + strip, size.width, size.height - strip};
}

bool WKVisibleRect::JudgeContain(const eng::Rect& outer, const eng::Rect& inner) {
    if (outer.origin.x >= inner.origin.x) return false;
    if (outer.origin.y >= inner.origin.y) return false;
    if (outer.maxX() <= inner.maxX()) return false;
    if (outer.maxY() <= inner.maxY()) return false;
    return true;
}

}  // namespace namespaceWK
