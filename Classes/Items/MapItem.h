#pragma once

#include <string>

#include "ui/LayoutWidget.h"

class MapItemClickListner;
namespace eng {
class Sprite;
}  // namespace eng

// One area picture of the map, centred on its position by its anchor, still or looping; a touch
// released on it tells the delegate. Its node name is the area's name.
class MapItem : public eng::LayoutWidget {
public:
    // `path` without extension ("4map/forest"); `frames` 1 is a still picture `path`.png, more
    // loop `path`_1.png... Null when the first picture cannot be loaded.
    static MapItem* createWithString(const std::string& path, int frames);
    bool initWithString(const std::string& path, int frames);

    virtual MapItemClickListner* getDelegate() const { return delegate; }
    virtual void setDelegate(MapItemClickListner* listener) { delegate = listener; }
    void onClickNow(eng::Ref* sender, TouchKind kind);

    eng::Sprite* getAreaSprite() const { return areaSprite; }

private:
    MapItem() = default;

    MapItemClickListner* delegate = nullptr;
    eng::Sprite* areaSprite = nullptr;
};
