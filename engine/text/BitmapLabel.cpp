/*
 * Draws text as one textured quad per glyph, cut from a bitmap font's page picture. Creation
 * parses the descriptor, loads the page and then lays out the text, and gives up with a report if
 * either of the first two steps fails. setString stores the layout and takes the content size from
 * it; draw only turns that stored layout into quads.
 */
#include "text/BitmapLabel.h"

#include <filesystem>
#include <optional>

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "sprite/TexturedQuad.h"
#include "text/Utf8.h"

namespace eng {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    std::optional<std::string> descriptor = FileUtils::instance().readText(fontFile);
    if (!descriptor) {
        ENG_REPORT(false, "bitmap font \"%s\" cannot be read", fontFile.c_str());
        return nullptr;
    }
    std::string error;
    std::optional<BitmapFont> font = BitmapFont::parse(*descriptor, error);
    if (!font) {
        ENG_REPORT(false, "bitmap font \"%s\": %s", fontFile.c_str(), error.c_str());
        AssetFailures::instance().record(fontFile);
        return nullptr;
    }
    return autoreleasedIfInit(new BitmapLabel(std::move(*font), fontFile), [&](BitmapLabel* label) {
        if (!label->init() || !label->loadPage()) return false;
        label->setAnchorPoint({0.5f, 0.5f});
        label->setString(text);
        return true;
    });
}

bool BitmapLabel::loadPage() {
    // A descriptor "fonts/a.fnt" that names "a.png" gives "fonts/a.png".
    std::string page = (std::filesystem::path(fontFile_).parent_path() / font_.pageFile()).string();
    page_ = TextureCache::getInstance().addImage(page);
    ENG_REPORT(page_, "bitmap font \"%s\": page picture \"%s\" cannot be loaded", fontFile_.c_str(),
               font_.pageFile().c_str());
    return static_cast<bool>(page_);
}

void BitmapLabel::setString(const std::string& text) {
    text_ = text;
    layout_ = font_.layout(decodeUtf8(text));
    for (char32_t missing : layout_.missing)
        ENG_REPORT(false, "bitmap font \"%s\" has no glyph U+%04X", fontFile_.c_str(), static_cast<unsigned>(missing));
    setContentSize(layout_.size);
}

void BitmapLabel::draw(Renderer& renderer, const AffineTransform& world) {
    if (layout_.glyphs.empty()) return;
    Color4B color = premultipliedColor(getColor(), getOpacity());
    // The quads depend on the current transform, colour and opacity, so each draw rebuilds them;
    // clear keeps the vector's capacity for reuse.
    quads_.clear();
    for (const PlacedGlyph& glyph : layout_.glyphs)
        quads_.push_back(texturedQuad(world, glyph.target, glyph.source, page_.get(), color));
    // All glyphs share one page picture, so the whole text goes out in a single call.
    renderer.drawQuads(quads_.data(), quads_.size(), page_.get(), BlendFunc::premultiplied());
}

}  // namespace eng
