/*
 * Builds buttons, menu items and sprites from files or cached frames, and adds small helpers for
 * hit tests, text parsing and time. Nothing is kept between calls. The Add... sprite methods end
 * in addTo, which hands back the sprite it was given, so a null from a failed load reaches the
 * caller and nothing is added. Rectangles and points are parsed by one shared integer splitter.
 */
#include "Utils/UiHelper.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "render/TextureCache.h"
#include "sprite/Animation.h"
#include "sprite/NineSliceSprite.h"
#include "sprite/SpriteFrameCache.h"
#include "ui/MenuItemSprite.h"
#include "ui/PushButton.h"

namespace {

// Without a parent the sprite is still returned, unattached; being autoreleased, it must be added
// or retained soon.
eng::Sprite* addTo(eng::Sprite* sprite, eng::Node* parent, int z, int tag) {
    if (sprite && parent) parent->addChild(sprite, z, tag);
    return sprite;
}

eng::Sprite* spriteOfFrame(eng::SpriteFrame* frame) {
    // Only the frame's texture and rectangle are carried over to the sprite.
    return eng::Sprite::createWithTexture(frame->getTexture(), frame->getRect());
}

// The integers of `text` between any of the separator characters, at most `count` of them.
std::vector<int> integersOf(const std::string& text, const std::string& separators, std::size_t count) {
    std::vector<int> values;
    std::size_t start = 0;
    while (values.size() < count && start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) end = text.size();
        // Empty pieces are skipped, so "{{1,2},{3,4}}" split at "{,}" gives 1, 2, 3, 4. A piece
        // that is not a number still takes a place, as 0.
        if (end > start) values.push_back(std::atoi(text.substr(start, end - start).c_str()));
        // After the last piece end is the text's size, so start passes it and the loop ends.
        start = end + 1;
    }
    // Callers index the result without checking its length, so it must hold exactly `count`
    // values.
    values.resize(count, 0);
    return values;
}

}  // namespace

eng::PushButton* UiHelper::getButton(const std::string& normal, const std::string& pressed) {
    eng::NineSliceSprite* normalPicture = eng::NineSliceSprite::create(normal);
    // Only the normal picture decides whether there is a button; a missing pressed picture is
    // passed on as null.
    if (!normalPicture) return nullptr;
    return eng::PushButton::create(normalPicture, eng::NineSliceSprite::create(pressed),
                                   eng::NineSliceSprite::create(pressed));
}

eng::PushButton* UiHelper::getButtonWithLabel(const std::string& normal, const std::string& pressed,
                                              eng::Node* label) {
    eng::NineSliceSprite* normalPicture = eng::NineSliceSprite::create(normal);
    if (!normalPicture) return nullptr;
    eng::PushButton* button = eng::PushButton::create(normalPicture, eng::NineSliceSprite::create(pressed), nullptr);
    button->setTitleLabel(label);
    return button;
}

eng::MenuItemSprite* UiHelper::menuItemSprite(const char* path) {
    eng::Sprite* normal = eng::Sprite::create(path);
    // A second sprite is needed because the grey tint belongs to the sprite: tinting a shared one
    // would grey the normal look too.
    eng::Sprite* selected = eng::Sprite::create(path);
    if (!normal || !selected) return nullptr;
    selected->setColor(eng::Color3B::gray());
    return eng::MenuItemSprite::create(normal, selected);
}

eng::Sprite* UiHelper::AddSprite(const char* path, eng::Node* parent, int z, int tag) {
    return addTo(eng::Sprite::create(path), parent, z, tag);
}

eng::Sprite* UiHelper::spriteCreateWithNoCache(const char* path) {
    eng::Texture2D* texture = eng::TextureCache::loadUncached(path);
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

eng::Sprite* UiHelper::AddSpriteNoCache(const char* path, eng::Node* parent, int z, int tag) {
    return addTo(spriteCreateWithNoCache(path), parent, z, tag);
}

eng::Sprite* UiHelper::AddSpriteByFrame(const char* frameName, eng::Node* parent, int z, int tag) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    // The test has to come before spriteOfFrame, which reads the frame without checking it.
    return frame ? addTo(spriteOfFrame(frame), parent, z, tag) : nullptr;
}

void UiHelper::AddNodeAutoAdapte(eng::Node* node, eng::Node* parent, const eng::Vec2& position, int z, int tag) {
    if (!node || !parent) return;
    parent->addChild(node, z, tag);
    namespaceWK::WKVisibleRect::setPosition(node, position.x, position.y);
}

eng::Sprite* UiHelper::getSpriteFromAnimate(eng::Animate* animate, unsigned index) {
    if (!animate || !animate->getAnimation()) return nullptr;
    const auto& frames = animate->getAnimation()->getFrames();
    // The index is unsigned, so a caller's -1 arrives as a huge number and gives null.
    return index < frames.size() ? spriteOfFrame(frames[index].get()) : nullptr;
}

// `node` must not be null here; isPointInNode checks that before it calls.
eng::Rect UiHelper::getNodeRectInWorld(eng::Node* node) {
    eng::Vec2 origin = node->convertToWorldSpace({0, 0});
    const eng::Size& size = node->getContentSize();
    return {origin.x, origin.y, size.width, size.height};
}

bool UiHelper::isPointInNode(eng::Node* node, const eng::Vec2& worldPoint) {
    if (!node) return false;
    eng::Rect rect = getNodeRectInWorld(node);
    // For a 40 by 20 node whose origin is at (100, 50), the point (140, 70) is inside and (141,
    // 70) is not.
    return worldPoint.x >= rect.origin.x && worldPoint.x <= rect.origin.x + rect.size.width &&
           worldPoint.y >= rect.origin.y && worldPoint.y <= rect.origin.y + rect.size.height;
}

eng::Vec2 UiHelper::getNodeCenterLocal(eng::Node* node) {
    if (!node) return {0, 0};
    const eng::Size& size = node->getContentSize();
    // In the node's own space, counted from its local (0, 0): a 40 by 20 node gives (20, 10)
    // wherever it stands.
    return {size.width / 2, size.height / 2};
}

eng::Rect UiHelper::stringToRect(const std::string& text, const std::string& separators) {
    // The order is x, y, width, height: "10,20,30" split at "," gives width 30 and height 0.
    std::vector<int> v = integersOf(text, separators, 4);
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
}

eng::Vec2 UiHelper::stringToPoint(const std::string& text, const std::string& separators) {
    // Values after the second are ignored, so "1,2,3" split at "," gives (1, 2).
    std::vector<int> v = integersOf(text, separators, 2);
    return {static_cast<float>(v[0]), static_cast<float>(v[1])};
}

int UiHelper::milliSecondNow() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Computed in 64 bits, since today's seconds times 1000 no longer fit in 32.
    long long millis = static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000;
    // Keeps the low 32 bits, so the result may be negative and jumps at each wrap. It suits
    // measuring short spans, not telling the date.
    return static_cast<int>(static_cast<unsigned>(millis));
}

std::string convertIntToString(int n) {
    // The longest value, "-2147483648", takes 11 characters and the closing zero, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}
