/*
 * Recolours a copy of an image pixel by pixel, in integer arithmetic. imageWithHSB scales the
 * percentages to a 255 range and checks the data size, then each pixel that is not black goes
 * through hue, saturation and brightness in that order. Hue is turned by working out a new middle
 * channel and dealing it out with the pixel's largest and smallest values. Alpha is read but not
 * changed, and the source's pixels stay as they were.
 */
#include "Utils/ImageColorSpace.h"

#include <cstdint>
#include <vector>

#include "base/Log.h"

namespace {

void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

int clampColorComponent(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

void storeRgb(int* r, int* g, int* b, int red, int green, int blue) {
    *r = red;
    *g = green;
    *b = blue;
}

// The new (R, G, B) of a hue turned to `h` degrees, from the pixel's sorted channels.
void turnHue(int* r, int* g, int* b, int h, int big, int low, int saturation, int lightness) {
    // `k` is the 60 degree sector and `f` the way into it, mirrored in odd sectors where the
    // middle channel falls. For h = 90, k is 1, f is 30 and c starts at 128.
    int k = h / 60;
    int f = h % 60;
    if (k % 2 != 0) f = 60 - f;
    int c = (f * 255 + 30) / 60;
    // Pulls `c` towards 128 as saturation drops; at 255 it stays as it is.
    c = c - (c - 128) * (255 - saturation) / 255;
    // Moves `c` towards 255 for light pixels and towards 0 for dark ones: at lightness 64, 200
    // becomes 100.
    if (lightness > 128) {
        c = ((255 - c) * (lightness - 128) + 64) / 128 + c;
    } else if (lightness < 128) {
        c = c * (lightness - 128) / 128 + c;
    }
    c = clampColorComponent(c);
    // Sector 0 falls to the default, and so does 6, which comes from h = 360 and gives the same
    // colour as 0.
    switch (k) {
        case 1: storeRgb(r, g, b, c, big, low); break;
        case 2: storeRgb(r, g, b, low, big, c); break;
        case 3: storeRgb(r, g, b, low, c, big); break;
        case 4: storeRgb(r, g, b, c, low, big); break;
        case 5: storeRgb(r, g, b, big, low, c); break;
        default: storeRgb(r, g, b, big, c, low); break;
    }
}

void adjustHueSaturation(int* r, int* g, int* b, int hue, int s) {
    int big = *r, mid = *g, low = *b;
    // After two swaps `big` holds the largest channel; the third puts the smallest in `low`.
    if (big < mid) swapInts(&big, &mid);
    if (big < low) swapInts(&big, &low);
    if (low > mid) swapInts(&low, &mid);
    int d = big - low;
    // Greys have no hue or saturation to change. Leaving here also keeps the divisors `d`, `sum`
    // and 510 - sum below from being 0.
    if (d == 0) return;
    int sum = big + low;
    int lightness = sum / 2;
    // For (200, 100, 50), d is 150, sum 250 and lightness 125, so saturation is 153; the hue below
    // comes to 20.
    int saturation = lightness < 128 ? d * 255 / sum : d * 255 / (510 - sum);
    int red = *r, green = *g, blue = *b;
    if (hue != 0) {
        int h = big == red ? (green - blue) * 60 / d
                : big == green ? (blue - red) * 60 / d + 120
                               : (red - green) * 60 / d + 240;
        // The pixel's own hue lies between -60 and 300, so a single wrap is enough for turns of
        // -180 to 180.
        h += hue;
        if (h < 0) {
            h += 360;
        } else if (h > 360) {
            h -= 360;
        }
        turnHue(&red, &green, &blue, h, big, low, saturation, lightness);
    }
    if (s != 0) {
        if (s > 0) {
            // Takes the larger of 255 - s and saturation, which limits the gain for colours
            // already strong. With s = 51 and saturation 153, t is 204 and s becomes 63, so a
            // channel of 200 at lightness 125 rises to 218. Saturation is at least 1 here, so t is
            // not 0.
            int t = s + saturation < 255 ? 255 - s : saturation;
            s = 65025 / t - 255;
        }
        red = clampColorComponent(red + (red - lightness) * s / 255);
        green = clampColorComponent(green + (green - lightness) * s / 255);
        blue = clampColorComponent(blue + (blue - lightness) * s / 255);
    }
    storeRgb(r, g, b, red, green, blue);
}

// Brightening is weighted by the pixel's alpha; darkening is not.
void adjustBrightness(int* r, int* g, int* b, int alpha, int v) {
    int* channels[] = {r, g, b};
    // With v = 127, a channel of 100 becomes 177 at alpha 255 and 88 at alpha 128.
    for (int* x : channels) {
        if (v > 0) {
            *x = (*x + (255 - *x) * v / 255) * alpha / 255;
        } else if (v < 0) {
            *x = *x + *x * v / 255;
        }
        *x = clampColorComponent(*x);
    }
}

}  // namespace

eng::Image* ImageColorSpace::imageWithHSB(eng::Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) return image;
    int s = saturation * 255 / 100;
    int v = brightness * 255 / 100;
    // A null image counts as 0 pixels and so ends in the same error branch. The cast comes before
    // the product, so the multiplication is not done in int.
    std::size_t pixels = image ? static_cast<std::size_t>(image->getWidth()) * image->getHeight() : 0;
    // Only 4 bytes a pixel are read; any other layout would be read past its end.
    if (pixels == 0 || image->getDataLength() != pixels * 4) {
        eng::log("Create PixelData error!");
        return nullptr;
    }
    long length = static_cast<long>(image->getDataLength());
    eng::log("lLen %ld", length);
    std::vector<std::uint8_t> buffer(image->getData(), image->getData() + length);
    for (std::size_t i = 0; i < buffer.size(); i += 4) {
        int r = buffer[i], g = buffer[i + 1], b = buffer[i + 2];
        // Black stays black, even when the brightness is raised.
        if (r == 0 && g == 0 && b == 0) continue;
        adjustHueSaturation(&r, &g, &b, hue, s);
        adjustBrightness(&r, &g, &b, buffer[i + 3], v);
        buffer[i] = static_cast<std::uint8_t>(r);
        buffer[i + 1] = static_cast<std::uint8_t>(g);
        buffer[i + 2] = static_cast<std::uint8_t>(b);
    }
    eng::Image* result = eng::Image::create();
    if (!result->initWithRawData(buffer.data(), buffer.size(), image->getWidth(), image->getHeight(), 8, true))
        return nullptr;
    return result;
}
