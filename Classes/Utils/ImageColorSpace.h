#pragma once

#include "render/Image.h"

// Hue, saturation and brightness adjustment of an RGBA image, in integer steps.
class ImageColorSpace {
public:
    // hue in degrees; saturation and brightness in percent, -100 to 100. All zero gives `image`
    // itself; an image that is not 4 bytes a pixel gives null. Otherwise a new autoreleased image.
    static eng::Image* imageWithHSB(eng::Image* image, int hue, int saturation, int brightness);
};
