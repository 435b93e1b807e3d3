/*
 * Makes GL textures from pictures or as blank canvases, and tracks the sampling GL was last told.
 * Both factories go through upload, which refuses unsupported sizes before creating a GL name;
 * they then return null, otherwise an autoreleased texture. For pictures, create also works out
 * from the texels where something shows and where it hides what lies beneath. Creation, sampling
 * changes and destruction all need the GL context to be current.
 */
#include "render/Texture2D.h"

#include <GLES2/gl2.h>

#include <vector>

#include "base/Log.h"
#include "render/Image.h"

namespace eng {
namespace {

std::vector<std::uint8_t> premultiplied(const Image& image) {
    std::vector<std::uint8_t> out(image.getData(), image.getData() + image.getDataLength());
    if (image.hasPremultipliedAlpha()) return out;
    // Adding 127 rounds the division to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100,
    // and at alpha 255 a colour stays as it was. Alpha itself is not changed.
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned alpha = out[i + 3];
        for (std::size_t c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((out[i + c] * alpha + 127) / 255);
    }
    return out;
}

bool allTexelsOpaque(const Image& image) {
    const std::uint8_t* pixels = image.getData();
    for (std::size_t i = 3; i < image.getDataLength(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

}  // namespace

Texture2D* Texture2D::create(const Image& image) {
    auto* texture = new Texture2D();
    bool ok = false;
    if (image.getBytesPerPixel() == 4) {
        const std::vector<std::uint8_t> texels = premultiplied(image);
        ok = texture->upload(image.getWidth(), image.getHeight(), 4, texels.data());
        texture->opaque_ = allTexelsOpaque(image);
        // Ink is worked out only for pictures with see-through texels, which is why getInk gives
        // null for an opaque one.
        if (!texture->opaque_) {
            texture->ink_ = InkRows::of(texels.data(), image.getWidth(), image.getHeight());
            texture->opaqueBoxes_ = OpaqueBoxes::of(texels.data(), image.getWidth(), image.getHeight());
        }
    } else {
        // Three bytes a pixel carry no alpha, so there is nothing to premultiply and the picture
        // counts as opaque.
        ok = texture->upload(image.getWidth(), image.getHeight(), 3, image.getData());
        texture->opaque_ = true;
    }
    if (texture->opaque_) texture->opaqueBoxes_ = OpaqueBoxes::whole(image.getWidth(), image.getHeight());
    if (!ok) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    auto* texture = new Texture2D();
    if (!texture->upload(width, height, 4, nullptr)) {
        delete texture;
        return nullptr;
    }
    texture->canvasInk_ = std::make_unique<CanvasInk>(width, height);
    texture->autorelease();
    return texture;
}

const InkRows* Texture2D::getInk() const {
    // A canvas answers from its own record, since its content changes with drawing; ink_ is filled
    // only for pictures.
    if (canvasInk_) return canvasInk_->rows();
    return ink_.height() > 0 ? &ink_ : nullptr;
}

Texture2D::~Texture2D() {
    // The name is still 0 when upload refused the size.
    if (name_ != 0) glDeleteTextures(1, &name_);
}

bool Texture2D::upload(int width, int height, int bytesPerPixel, const void* pixels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        ENG_REPORT(false, "texture size %dx%d not supported (largest side %d)", width, height, largest);
        return false;
    }
    width_ = width;
    height_ = height;
    GLenum format = bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Lets rows start at any byte. With GL's default alignment of 4, an RGB picture 5 wide would
    // have its 15-byte rows read 16 bytes apart and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    // Core GLES 2 samples textures whose sides are not powers of two only with edge clamping and a
    // filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A new GL name starts with a minifying filter that needs mipmaps, so the remembered state is
    // cleared to force applySampling to send both filters.
    glLinear_.reset();
    setLinearSampling(true);
    return true;
}

void Texture2D::markContentChanged() {
    // One counter serves all textures, which keeps versions distinct between them; the first
    // handed out is 1, as 0 means no upload yet.
    static std::uint64_t lastVersion = 0;
    version_ = ++lastVersion;
}

void Texture2D::setLinearSampling(bool linear) {
    markContentChanged();
    linear_ = linear;
    glBindTexture(GL_TEXTURE_2D, name_);
    applySampling(linear);
}

void Texture2D::applySampling(bool linear) {
    // An empty glLinear_ equals neither value, so the first call gets through. linear_ and the
    // version stay untouched here: a draw may switch the filter without changing what was asked
    // for.
    if (glLinear_ == linear) return;
    glLinear_ = linear;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace eng
