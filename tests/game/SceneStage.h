#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "base/NotificationCenter.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "node/Scene.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"

namespace stage {

// The pictures the scene framework reads, at their art sizes, each in a colour of its own.
struct Picture {
    const char* path;
    int width, height;
    eng::Color4B color;
};
inline const Picture kFrameworkPictures[] = {
    {"ui/publish/home.png", 100, 100, {255, 150, 30, 255}},
    {"ui/publish/next.png", 100, 100, {50, 180, 80, 255}},
    {"ui/tanchuang_1.png", 560, 340, {255, 140, 200, 255}},
    {"ui/yes.png", 140, 80, {50, 180, 80, 255}},
    {"ui/no.png", 140, 80, {230, 70, 60, 255}},
    {"bg/old.png", 64, 48, {20, 20, 120, 255}},
    {"bg/new.png", 64, 48, {20, 120, 20, 255}},
};

// A clean 1024 x 768 engine on the fixed clock, with a GL context for textures, the framework's
// pictures in a fresh asset folder, recorded audio and the "pauseTip" / "resumeTip" posts.
class SceneStage {
public:
    SceneStage() : savedPaths(eng::FileUtils::instance().searchPaths()) {
        for (const Picture& picture : kFrameworkPictures) addPicture(picture);
        eng::FileUtils::instance().setSearchPaths({assets.path().string()});
        eng::TextureCache::getInstance().removeAllTextures();
        auto backend = std::make_unique<eng::RecordingBackend>();
        audio = backend.get();
        eng::AudioEngine::instance().setBackend(std::move(backend));
        for (const char* name : {"pauseTip", "resumeTip"})
            eng::NotificationCenter::instance().addObserver(this, name, [this, name](eng::Ref*) { posts.push_back(name); });
    }
    ~SceneStage() {
        eng::NotificationCenter::instance().removeAllObservers(this);
        eng::Director::instance().reset();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AudioEngine::instance().shutdown();
        eng::FileUtils::instance().setSearchPaths(savedPaths);
    }
    SceneStage(const SceneStage&) = delete;
    SceneStage& operator=(const SceneStage&) = delete;

    void addPicture(const Picture& picture) {
        std::filesystem::path file = assets / picture.path;
        std::filesystem::create_directories(file.parent_path());
        eng::RefPtr<eng::Image> image = kit::makePicture(picture.width, picture.height, picture.color);
        image->saveToFile(file.string(), false);
    }

    // Runs a new scene holding `layer`.
    eng::Scene* show(eng::Node* layer) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        engine.runScene(scene);
        return scene;
    }

    int effectsPlayed(const std::string& file) const { return audio->effectPlayCount(file); }
    int callsOf(eng::RecordingBackend::Kind kind) const {
        int n = 0;
        for (const auto& call : audio->calls()) n += call.kind == kind;
        return n;
    }

    kit::GlHarness gl;
    kit::TempDir assets;
    std::vector<std::string> savedPaths;
    kit::EngineHarness engine;
    eng::RecordingBackend* audio = nullptr;
    std::vector<std::string> posts;
};

// Children of `parent` with `tag`.
inline int childrenTagged(eng::Node* parent, int tag) {
    int n = 0;
    for (eng::Node* child : parent->getChildren()) n += child->getTag() == tag;
    return n;
}

}  // namespace stage
