#pragma once

#include "base/RefPtr.h"
#include "render/Image.h"

namespace eng {

// Reads a framebuffer's rectangle back as an RGBA picture, rows upright, and keeps the last one:
// once every other holder has let it go, the next read of the same size goes into its pixels
// instead of a fresh buffer the kernel must fault in page by page. A picture someone still holds
// is never written again; that read gets a new one.
class PixelReader {
public:
    // Null for an empty rectangle. Reads what has been drawn so far; drawing still queued is not in it.
    RefPtr<Image> read(unsigned framebuffer, int x, int y, int width, int height);

private:
    bool keptIsFree(int width, int height) const;

    RefPtr<Image> kept_;
};

}  // namespace eng
