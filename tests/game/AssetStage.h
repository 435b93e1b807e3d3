#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/EngineHarness.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"

namespace stage {

using Painter = std::function<eng::Color4B(int x, int y)>;

// A clean 1024 x 768 engine on the fixed clock with a GL context for textures, and a fresh asset
// folder as the only search path; the cache and the paths are put back afterwards.
class AssetStage {
public:
    AssetStage() : savedPaths(eng::FileUtils::instance().searchPaths()) {
        eng::FileUtils::instance().setSearchPaths({assets.path().string()});
        eng::TextureCache::getInstance().removeAllTextures();
    }
    ~AssetStage() {
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::instance().setSearchPaths(savedPaths);
    }
    AssetStage(const AssetStage&) = delete;
    AssetStage& operator=(const AssetStage&) = delete;

    // Saves a PNG whose pixel (x, y), y from the top, is `paint(x, y)`; returns `path`.
    std::string savePicture(const std::string& path, int width, int height, const Painter& paint) {
        std::filesystem::path file = assets / path;
        std::filesystem::create_directories(file.parent_path());
        eng::RefPtr<eng::Image> image = kit::makePicture(width, height, paint);
        if (!image->saveToFile(file.string(), false)) ADD_FAILURE() << "could not save " << file;
        return path;
    }
    std::string savePicture(const std::string& path, int width, int height, eng::Color4B color) {
        return savePicture(path, width, height, [color](int, int) { return color; });
    }

    kit::GlHarness gl;
    kit::TempDir assets;
    std::vector<std::string> savedPaths;
    kit::EngineHarness engine;
};

}  // namespace stage
