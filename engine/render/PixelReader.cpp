#include "render/PixelReader.h"

#include "render/ReadPixels.h"

namespace eng {

RefPtr<Image> PixelReader::read(unsigned framebuffer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (!keptIsFree(width, height)) kept_ = Image::createHeld();
    readPixelsInto(*kept_, framebuffer, x, y, width, height);
    return kept_;
}

// Our handle is the only one: nobody can see the pixels change.
bool PixelReader::keptIsFree(int width, int height) const {
    return kept_ && kept_->referenceCount() == 1 && kept_->getWidth() == width && kept_->getHeight() == height &&
           kept_->getBytesPerPixel() == 4;
}

}  // namespace eng
