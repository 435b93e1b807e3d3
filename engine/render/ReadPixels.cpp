#include "render/ReadPixels.h"

#include <GLES2/gl2.h>

#include <vector>

namespace eng {

RefPtr<Image> readPixels(unsigned framebuffer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    RefPtr<Image> image = Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height, 8, true);
    image->flipRows();
    return image;
}

}  // namespace eng
