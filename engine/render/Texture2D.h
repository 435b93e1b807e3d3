#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Ref.h"
#include "math/Size.h"
#include "render/CanvasInk.h"
#include "render/InkRows.h"
#include "render/OpaqueBoxes.h"

namespace eng {

class Image;

// A GL texture. RGBA pictures are premultiplied at upload, so every texture is drawn with
// (ONE, ONE_MINUS_SRC_ALPHA) and drawing into a transparent canvas keeps a correct alpha.
class Texture2D : public Ref {
public:
    static Texture2D* create(const Image& image);
    // Uninitialised RGBA pixels, for canvases.
    static Texture2D* createEmpty(int width, int height);
    ~Texture2D() override;

    unsigned getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Points = pixels (content scale 1).
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool hasPremultipliedAlpha() const { return true; }
    // Every texel fully opaque (a JPEG, a PNG without a see-through pixel); never a canvas.
    bool isOpaque() const { return opaque_; }
    // Where a picture with see-through texels, or a canvas, shows anything; null when opaque or a
    // canvas that may show something anywhere.
    const InkRows* getInk() const;
    // What is drawn into a canvas; null for a picture.
    CanvasInk* getCanvasInk() const { return canvasInk_.get(); }
    // Where the picture surely hides what is under it; none for a canvas.
    const OpaqueBoxes& getOpaqueBoxes() const { return opaqueBoxes_; }

    // Linear sampling by default; nearest keeps pixels sharp when scaled.
    void setLinearSampling(bool linear);
    bool isLinearSampling() const { return linear_; }
    // Sets the sampling GL draws the bound texture with, when it is not so already: a draw that
    // takes every texel whole may sample a linear picture nearest, which fills faster.
    void applySampling(bool linear);

    // Changes whenever what the texture shows may have changed (upload, sampling, drawing into it);
    // never the same for two textures, so an equal version means equal pixels.
    std::uint64_t getContentVersion() const { return version_; }
    void markContentChanged();

private:
    Texture2D() = default;
    bool upload(int width, int height, int bytesPerPixel, const void* pixels);

    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    std::optional<bool> glLinear_;  // what GL was last told
    bool opaque_ = false;
    InkRows ink_;
    std::unique_ptr<CanvasInk> canvasInk_;
    OpaqueBoxes opaqueBoxes_;
    std::uint64_t version_ = 0;
};

}  // namespace eng
