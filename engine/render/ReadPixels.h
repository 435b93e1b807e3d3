#pragma once

#include "base/RefPtr.h"
#include "render/Image.h"

namespace eng {

// The pixels of a framebuffer's rectangle as a new RGBA image with rows upright (top first).
// Reads what has been drawn so far; drawing still queued is not in it.
RefPtr<Image> readPixels(unsigned framebuffer, int x, int y, int width, int height);

// The same into `image`, which becomes width x height RGBA (its buffer is kept when it has that size).
void readPixelsInto(Image& image, unsigned framebuffer, int x, int y, int width, int height);

}  // namespace eng
