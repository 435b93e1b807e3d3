/*
 * Shows one map area as a still or looping picture and passes a finished touch on to the delegate.
 * The first picture is loaded directly, as it gives the item its size; with more frames a looping
 * animation then runs on the same sprite. The node name is cut from the path.
 */
#include "Items/MapItem.h"

#include "Items/MapItemClickListner.h"
#include "Utils/NumberedFrames.h"
#include "action/Animate.h"
#include "base/Autoreleased.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {
constexpr float kFrameSeconds = 0.5f;

// The last segment of the path that is not a "map" folder.
std::string areaName(const std::string& path) {
    // "4map/forest" gives "forest", as "4map" is skipped. A trailing slash gives an empty name,
    // because the empty last segment counts too.
    std::string name;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment.find("map") == std::string::npos) name = segment;
        start = end + 1;
    }
    return name;
}
}  // namespace

MapItem* MapItem::createWithString(const std::string& path, int frames) {
    return eng::autoreleasedIfInit(new MapItem(), [&](MapItem* item) { return item->initWithString(path, frames); });
}

bool MapItem::initWithString(const std::string& path, int frames) {
    if (!eng::LayoutWidget::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    areaSprite = eng::Sprite::create(frames == 1 ? path + ".png" : path + "_1.png");
    if (!areaSprite) return false;
    setContentSize(areaSprite->getContentSize());
    // With its lower-left corner at the item's origin, the picture exactly covers the content size
    // taken from it.
    areaSprite->setAnchorPoint({0, 0});
    addChild(areaSprite);
    if (frames > 1)
        areaSprite->runAction(eng::Animate::create(
            NumberedFrames::animation(path + "_", 1, frames, ".png", kFrameSeconds, eng::Animation::kLoopForever)));
    setTouchEnabled(true);
    setTouchCallback([this](eng::Ref* sender, TouchKind kind) { onClickNow(sender, kind); });
    setName(areaName(path));
    return true;
}

void MapItem::onClickNow(eng::Ref*, TouchKind kind) {
    // The other touch kinds are ignored, so the delegate hears of a tap once, on release.
    if (kind == TouchKind::Ended && delegate) delegate->onSelectedType(this);
}
