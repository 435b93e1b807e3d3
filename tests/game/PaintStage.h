#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Scribble/Scribble.h"
#include "kit/EngineHarness.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "sprite/RenderTexture.h"

namespace paint {

using Painter = std::function<eng::Color4B(int x, int y)>;

// A headless GL engine with a fresh asset folder for target pictures, and brushes made to order.
class PaintStage {
public:
    PaintStage() : savedPaths(eng::FileUtils::instance().searchPaths()) {
        eng::FileUtils::instance().setSearchPaths({assets.path().string()});
    }
    ~PaintStage() {
        // Queued canvas drawing must not outlive the GL context it was made in.
        eng::Renderer::getInstance().execute();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::instance().setSearchPaths(savedPaths);
    }
    PaintStage(const PaintStage&) = delete;
    PaintStage& operator=(const PaintStage&) = delete;

    // `paint(x, y)` with y from the picture's top.
    std::string savePicture(const std::string& name, int width, int height, const Painter& paint) {
        eng::RefPtr<eng::Image> image = kit::makePicture(width, height, paint);
        image->saveToFile((assets / name).string(), false);
        return name;
    }
    std::string savePicture(const std::string& name, int width, int height, eng::Color4B color) {
        return savePicture(name, width, height, [color](int, int) { return color; });
    }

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

    kit::GlHarness gl;
    kit::TempDir assets;
    std::vector<std::string> savedPaths;
    kit::EngineHarness engine;
};

}  // namespace paint
