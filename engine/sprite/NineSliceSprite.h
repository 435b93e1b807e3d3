#pragma once

#include <string>

#include "sprite/Sprite.h"

namespace eng {

// A picture meant to stretch by its middle while its cap insets keep their size. It is only ever
// shown at its natural size, where it looks exactly like the plain sprite, so it draws as one.
class NineSliceSprite : public Sprite {
public:
    // Null (with a report naming the path) when the picture cannot be loaded. Zero insets: none given.
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = {});

    const Rect& getCapInsets() const { return capInsets_; }
    // The size it is laid out at; the picture's natural size until set.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

private:
    NineSliceSprite() = default;
    Rect capInsets_;
};

}  // namespace eng
