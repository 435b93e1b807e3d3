#pragma once

#include <string>

#include "sprite/Sprite.h"

// The overlays' pictures: a missing file (already reported by the engine, naming it) leaves a
// blank sprite in its place, so the overlay keeps its timeline instead of stopping on a null.
inline eng::Sprite* overlayPicture(const std::string& file) {
    eng::Sprite* picture = eng::Sprite::create(file);
    return picture ? picture : eng::Sprite::create();
}
