#pragma once

#include <filesystem>
#include <string>

#include "director/Director.h"
#include "host/HeadlessHost.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace grilltest {

// A headless GL engine whose asset root is a fresh folder the test writes its pictures into.
class GrillStage {
public:
    explicit GrillStage(int width = 256, int height = 192) : host(options(width, height)) {
        eng::TextureCache::getInstance().removeAllTextures();
        host.director().getView().setDesignResolution({static_cast<float>(width), static_cast<float>(height)});
    }
    ~GrillStage() { eng::TextureCache::getInstance().removeAllTextures(); }

    // A plain w x h picture at the asset path.
    void picture(const std::string& path, int w, int h, eng::Color4B colour = {200, 120, 60, 255}) {
        std::filesystem::path file = dir / path;
        std::filesystem::create_directories(file.parent_path());
        eng::RefPtr<eng::Image> image(kit::makePicture(w, h, colour));
        image->saveToFile(file.string(), false);
    }
    // The five stages of food n, all w x h.
    void food(int n, int w, int h) {
        for (int stage = 0; stage <= 4; ++stage) {
            picture("9barbecue/" + std::to_string(n) + "_" + std::to_string(stage) + ".png", w, h);
        }
    }
    void marks() {
        picture("9barbecue/turn.png", 10, 10);
        picture("cleaning/icon/select.png", 10, 10);
    }
    static eng::Texture2D* texture(const std::string& path) {
        return eng::TextureCache::getInstance().getTextureForKey(path);
    }

    kit::TempDir dir;
    eng::HeadlessHost host;

private:
    eng::HeadlessHost::Options options(int width, int height) const {
        eng::HeadlessHost::Options o;
        o.width = width;
        o.height = height;
        o.assetRoot = dir.path().string();
        return o;
    }
};

}  // namespace grilltest
