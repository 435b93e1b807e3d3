/*
 * Works out points of the visible area by asking WKVisibleRect for its origin and size at each
 * call, so the results follow a change of view. The shared rectangle is only scratch space,
 * overwritten by each request.
 */
#include "Utils/VisibleRect.h"

#include "Utils/WKVisibleRect.h"

using namespaceWK::WKVisibleRect;

eng::Rect VisibleRect::s_visibleRect;

// Call this before reading s_visibleRect. The two-part getters rely on braced initialisers running
// left to right, so the second value comes from the rectangle just refreshed.
const eng::Rect& VisibleRect::refreshed() {
    s_visibleRect = {WKVisibleRect::getOriginalPoint(), WKVisibleRect::getGlvisibleSize()};
    return s_visibleRect;
}

eng::Rect VisibleRect::getVisibleRect() { return refreshed(); }
eng::Vec2 VisibleRect::left() { return {refreshed().minX(), s_visibleRect.midY()}; }
eng::Vec2 VisibleRect::right() { return {refreshed().maxX(), s_visibleRect.midY()}; }
eng::Vec2 VisibleRect::top() { return {refreshed().midX(), s_visibleRect.maxY()}; }
eng::Vec2 VisibleRect::bottom() { return {refreshed().midX(), s_visibleRect.minY()}; }
eng::Vec2 VisibleRect::center() { return refreshed().center(); }
eng::Vec2 VisibleRect::leftTop() { return {refreshed().minX(), s_visibleRect.maxY()}; }
eng::Vec2 VisibleRect::rightTop() { return {refreshed().maxX(), s_visibleRect.maxY()}; }
eng::Vec2 VisibleRect::leftBottom() { return refreshed().origin; }
eng::Vec2 VisibleRect::rightBottom() { return {refreshed().maxX(), s_visibleRect.minY()}; }
