#pragma once

#include <string>

#include "math/Rect.h"

namespace eng {
class Animate;
class MenuItemSprite;
class Node;
class PushButton;
class Sprite;
}  // namespace eng

// Building blocks the screens share: buttons and menu items from picture files, pictures added in
// one call, and point-on-node tests. Every node made here is autoreleased; a missing picture gives
// null after the engine's report naming the file.
class UiHelper {
public:
    // Normal background from `normal`; highlighted and disabled from `pressed`; sized by `normal`.
    static eng::PushButton* getButton(const std::string& normal, const std::string& pressed);
    // The same with `label` as its title (highlighted from `pressed`, disabled as normal).
    static eng::PushButton* getButtonWithLabel(const std::string& normal, const std::string& pressed,
                                               eng::Node* label);
    // Normal picture, and the same picture in grey while selected; no callback.
    static eng::MenuItemSprite* menuItemSprite(const char* path);

    static eng::Sprite* AddSprite(const char* path, eng::Node* parent, int z, int tag);
    // Outside the texture cache: the texture lives only as long as the sprite.
    static eng::Sprite* spriteCreateWithNoCache(const char* path);
    static eng::Sprite* AddSpriteNoCache(const char* path, eng::Node* parent, int z, int tag);
    // From a named frame of the sprite-frame cache; null and nothing added when there is none.
    static eng::Sprite* AddSpriteByFrame(const char* frameName, eng::Node* parent, int z, int tag);
    // Adds `node` and places it at the design point (x, y) of the layout service.
    static void AddNodeAutoAdapte(eng::Node* node, eng::Node* parent, const eng::Vec2& position, int z, int tag);
    // A sprite of the animation's frame `index`; null for no animation or an index past the end.
    static eng::Sprite* getSpriteFromAnimate(eng::Animate* animate, unsigned index);

    // The unscaled content rectangle placed at the world position of the node's local (0, 0).
    static eng::Rect getNodeRectInWorld(eng::Node* node);
    // Edges count as inside; false for a null node.
    static bool isPointInNode(eng::Node* node, const eng::Vec2& worldPoint);
    static eng::Vec2 getNodeCenterLocal(eng::Node* node);

    // Integers split at any of the separator characters; missing values are 0.
    static eng::Rect stringToRect(const std::string& text, const std::string& separators);
    static eng::Vec2 stringToPoint(const std::string& text, const std::string& separators);

    // Wall-clock milliseconds, wrapped to an int.
    static int milliSecondNow();
};

// Decimal text ("%d"), for numbered file names.
std::string convertIntToString(int n);
