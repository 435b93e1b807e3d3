/*
 * Copies a framebuffer's rectangle into an image and puts the earlier binding back; GL delivers
 * the bottom row first, so the rows are flipped last.
 */
#include "render/ReadPixels.h"

#include <GLES2/gl2.h>

namespace eng {

RefPtr<Image> readPixels(unsigned framebuffer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    RefPtr<Image> image = Image::create();
    readPixelsInto(*image, framebuffer, x, y, width, height);
    return image;
}

void readPixelsInto(Image& image, unsigned framebuffer, int x, int y, int width, int height) {
    std::uint8_t* pixels = image.allocateRgba(width, height, true);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // No padding between rows: an alignment of 8 would stretch 3 pixels, 12 bytes, to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    image.flipRows();
}

}  // namespace eng
