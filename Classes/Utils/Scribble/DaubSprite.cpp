/*
 * Measures how much of a picture is on a canvas by counting visible pixels twice: once in the
 * picture's file, kept as targetPixelCount, and again on the canvas whenever a share is asked for.
 * Creation settles the canvas size first; then changeTarget() loads the picture, centres it by
 * that size, hands it to the scribble and counts it. Painting is left to the scribble, which must
 * outlive its use here because only a plain pointer is kept.
 */
#include "Utils/Scribble/DaubSprite.h"

#include <algorithm>

#include "base/Autoreleased.h"
#include "base/Log.h"

namespace {

constexpr eng::Color4F kTransparent{0, 0, 0, 0};

}  // namespace

DaubSprite* DaubSprite::create(Scribble* scribble, const std::string& fileName) {
    eng::Sprite* picture = eng::Sprite::create(fileName);
    if (picture == nullptr) return nullptr;
    eng::Size size = picture->getContentSize();
    eng::log("sprite->getContentSize(%f,%f)", size.width, size.height);
    return create(size, scribble, fileName);
}

DaubSprite* DaubSprite::create(eng::Size size, Scribble* scribble, const std::string& fileName) {
    return eng::autoreleasedIfInit(new DaubSprite(), [&](DaubSprite* canvas) {
        return canvas->initWithPicture(size, scribble, fileName);
    });
}

bool DaubSprite::initWithPicture(eng::Size size, Scribble* owner, const std::string& fileName) {
    if (!initWithWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height), PixelFormat::kRGBA8888, 0))
        return false;
    scribble = owner;
    changeTarget(fileName, true);
    // changeTarget() returns nothing, so a missing target is how a failed load shows here.
    if (!target) return false;
    show();
    clear(kTransparent);
    return true;
}

bool DaubSprite::initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned depthStencilFormat) {
    // A 200 by 500 picture gets a 370 by 500 canvas, and changeTarget() centres it at (185, 250).
    canvasWidth = std::max(width, kMinimumSide);
    canvasHeight = std::max(height, kMinimumSide);
    return RenderTexture::initWithWidthAndHeight(canvasWidth, canvasHeight, format, depthStencilFormat);
}

void DaubSprite::show() {
    if (!target) return;
    begin();
    drawNode(target.get());
    end();
}

void DaubSprite::paint(eng::Vec2 from, eng::Vec2 to) { scribble->paint(target.get(), this, from, to); }

void DaubSprite::changeTarget(const std::string& fileName, bool clearCanvas) {
    eng::Sprite* picture = eng::Sprite::create(fileName);
    if (picture == nullptr) {
        ENG_REPORT(false, "the canvas keeps its picture: \"%s\" cannot be loaded", fileName.c_str());
        return;
    }
    target = picture;
    target->setPosition({static_cast<float>(canvasWidth / 2), static_cast<float>(canvasHeight / 2)});
    scribble->setTarget(target.get());
    eng::RefPtr<eng::Image> image = eng::Image::createFromFile(fileName);
    targetPixelCount = image ? calcute(*image) : 0;
    if (clearCanvas) clear(kTransparent);
}

int DaubSprite::calcute(const eng::Image& image) const {
    const int bytes = image.getBytesPerPixel();
    const std::uint8_t* pixel = image.getData();
    const std::size_t pixels = static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight());
    int count = 0;
    for (std::size_t i = 0; i < pixels; ++i, pixel += bytes) {
        // Pictures without an alpha channel are opaque.
        int alpha = bytes == 4 ? pixel[3] : 255;
        // Opaque black counts as nothing, in the picture and on the canvas alike, so black areas
        // weigh on neither side of the share.
        count += alpha > 10 && (pixel[0] > 0 || pixel[1] > 0 || pixel[2] > 0);
    }
    return count;
}

double DaubSprite::paintedShare() const {
    // Avoids a division by zero; paintPercent() then gives 0 and easePercent() gives 1.
    if (targetPixelCount == 0) return 0.0;
    return static_cast<double>(calcute(*newImage())) / targetPixelCount;
}

// The result is a fraction, not a percentage: with 500 of 2000 visible pixels left it is 0.75, and
// paintPercent() gives 0.25.
float DaubSprite::easePercent() const { return static_cast<float>(1.0 - paintedShare()); }

float DaubSprite::paintPercent() const { return static_cast<float>(paintedShare()); }

void DaubSprite::cleanupEverything() { clear(kTransparent); }
