#pragma once

#include <memory>

#include "AssetStage.h"
#include "Utils/Scribble/Scribble.h"
#include "render/Renderer.h"
#include "sprite/RenderTexture.h"

namespace paint {

using stage::Painter;

// The asset stage for target pictures, with brushes made to order.
class PaintStage : public stage::AssetStage {
public:
    // Queued canvas drawing must not outlive the GL context it was made in.
    ~PaintStage() { eng::Renderer::getInstance().execute(); }

    static eng::Sprite* brushSprite(int width, int height, const Painter& paint) {
        return eng::Sprite::createWithTexture(eng::Texture2D::create(*kit::makePicture(width, height, paint)));
    }
    // Configured as every scene does: program built, solid, both alpha tests 0, erasing.
    static std::unique_ptr<Scribble> eraser(eng::Sprite* brush) {
        auto scribble = std::make_unique<Scribble>(brush);
        scribble->setBrushShader();
        scribble->setTargetSolid(true);
        scribble->setTargetAlphaTestValue(0);
        scribble->setBrushType(Scribble::kBrushErase);
        return scribble;
    }

    // Canvas pixels read back, y from the canvas's bottom like canvas points.
    class Pixels {
    public:
        explicit Pixels(const eng::RenderTexture& canvas) : image(canvas.newImage()) {}
        eng::Color4B at(int x, int y) const {
            const std::uint8_t* p = image->getData() + ((image->getHeight() - 1 - y) * image->getWidth() + x) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        bool cleared(int x, int y) const { return at(x, y).a == 0; }

    private:
        eng::RefPtr<eng::Image> image;
    };

    static void executeQueue() { eng::Renderer::getInstance().execute(); }
};

}  // namespace paint
