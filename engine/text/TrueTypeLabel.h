#pragma once

#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "node/Node.h"
#include "render/Texture2D.h"
#include "text/TextAlignment.h"

namespace eng {

class FontFace;

// UTF-8 text in a box of fixed size, wrapped at the box width and aligned within it. The text is
// white ink tinted by the node's colour; content size = the box, anchor in the middle.
class TrueTypeLabel : public Node {
public:
    // A font file that cannot be read falls back to the system font, with a report.
    static TrueTypeLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                                 const Size& box, TextHAlignment h = TextHAlignment::Center,
                                 TextVAlignment v = TextVAlignment::Center);
    ~TrueTypeLabel() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The font file in use (the fallback's when the requested one failed); empty when none.
    std::string getFontPath() const;
    float getFontSize() const { return fontSize_; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    TrueTypeLabel() = default;
    bool initWithFont(const std::string& text, const std::string& fontFile, float fontSize, const Size& box,
                      TextHAlignment h, TextVAlignment v);
    void rebuild();

    std::unique_ptr<FontFace> font_;
    std::string text_;
    float fontSize_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::Center;
    TextVAlignment vAlignment_ = TextVAlignment::Center;
    RefPtr<Texture2D> texture_;
};

}  // namespace eng
