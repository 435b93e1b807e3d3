#pragma once

#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "node/Node.h"
#include "render/SpriteQuad.h"
#include "render/Texture2D.h"
#include "text/BitmapFont.h"

namespace eng {

// Text drawn from a bitmap font's page picture: left aligned, no width limit. Content size comes
// from the glyph advances and the line height; anchor in the middle.
class BitmapLabel : public Node {
public:
    // Null (with a report naming the file) when the descriptor or its page picture cannot be read.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);

    // Characters the font lacks are reported and left out.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const BitmapTextLayout& getLayout() const { return layout_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    BitmapLabel(BitmapFont font, const std::string& fontFile) : font_(std::move(font)), fontFile_(fontFile) {}
    bool loadPage();

    BitmapFont font_;
    std::string fontFile_;
    RefPtr<Texture2D> page_;
    std::string text_;
    BitmapTextLayout layout_;
    std::vector<SpriteQuad> quads_;
};

}  // namespace eng
