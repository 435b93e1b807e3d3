/*
 * Renders wrapped text into a texture once per setString and draws it as a single quad.
 * initWithFont opens the font, stores the alignment and box, then calls setString, which rebuilds
 * the texture from those values. A label whose font cannot be opened is still created; it has no
 * texture and draw does nothing.
 */
#include "text/TrueTypeLabel.h"

#include <cmath>

#include "base/Autoreleased.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "sprite/TexturedQuad.h"
#include "text/FontFace.h"
#include "text/TextBoxRasterizer.h"

namespace eng {

TrueTypeLabel* TrueTypeLabel::create(const std::string& text, const std::string& fontFile, float fontSize,
                                     const Size& box, TextHAlignment h, TextVAlignment v) {
    return autoreleasedIfInit(new TrueTypeLabel(), [&](TrueTypeLabel* label) {
        return label->init() && label->initWithFont(text, fontFile, fontSize, box, h, v);
    });
}

// Defined here, where FontFace is a complete type, as the unique_ptr member requires.
TrueTypeLabel::~TrueTypeLabel() = default;

bool TrueTypeLabel::initWithFont(const std::string& text, const std::string& fontFile, float fontSize,
                                 const Size& box, TextHAlignment h, TextVAlignment v) {
    std::string path = FileUtils::instance().fullPathFor(fontFile);
    // If the lookup finds nothing, the plain name is passed on, so open fails with a report naming
    // it and turns to the fallback.
    std::string asked = path.empty() ? fontFile : path;
    font_ = FontFace::open(asked, static_cast<int>(std::lround(fontSize)));
    // open keeps the path it loaded, so a path other than the one asked for means the fallback is
    // in use.
    if (!font_ || font_->path() != asked) AssetFailures::instance().record(fontFile);  // the fallback stands in
    fontSize_ = fontSize;
    hAlignment_ = h;
    vAlignment_ = v;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(box);
    // Must come last: the rebuild it starts reads the font, alignments and content size set above.
    setString(text);
    return true;
}

std::string TrueTypeLabel::getFontPath() const { return font_ ? font_->path() : std::string(); }

void TrueTypeLabel::setString(const std::string& text) {
    text_ = text;
    rebuild();
}

void TrueTypeLabel::rebuild() {
    // Dropped first, so an early return below leaves no picture of the previous text.
    texture_.reset();
    const Size& box = getContentSize();
    int width = static_cast<int>(std::lround(box.width)), height = static_cast<int>(std::lround(box.height));
    if (!font_ || width <= 0 || height <= 0) return;
    TextBitmap bitmap = TextBoxRasterizer::render(*font_, text_, width, height, hAlignment_, vAlignment_);
    RefPtr<Image> image(Image::create());
    if (image->initWithRawData(bitmap.rgba.data(), bitmap.rgba.size(), width, height, 8, false))
        texture_ = Texture2D::create(*image);
}

void TrueTypeLabel::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    Rect box(Vec2{}, getContentSize());
    SpriteQuad quad = texturedQuad(world, box, Rect(Vec2{}, texture_->getContentSize()), texture_.get(),
                                   premultipliedColor(getColor(), getOpacity()));
    renderer.drawQuads(&quad, 1, texture_.get(), BlendFunc::premultiplied());
}

}  // namespace eng
