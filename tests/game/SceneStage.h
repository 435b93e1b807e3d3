#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetStage.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "base/NotificationCenter.h"
#include "director/Director.h"
#include "node/Scene.h"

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

// The asset stage with the framework's pictures, recorded audio and the "pauseTip" /
// "resumeTip" posts.
class SceneStage : public AssetStage {
public:
    SceneStage() {
        for (const Picture& picture : kFrameworkPictures) addPicture(picture);
        auto backend = std::make_unique<eng::RecordingBackend>();
        audio = backend.get();
        eng::AudioEngine::instance().setBackend(std::move(backend));
        for (const char* name : {"pauseTip", "resumeTip"})
            eng::NotificationCenter::instance().addObserver(this, name, [this, name](eng::Ref*) { posts.push_back(name); });
    }
    ~SceneStage() {
        eng::NotificationCenter::instance().removeAllObservers(this);
        eng::Director::instance().reset();
        eng::AudioEngine::instance().shutdown();
    }

    void addPicture(const Picture& picture) { savePicture(picture.path, picture.width, picture.height, picture.color); }

    // Runs a new scene holding `layer`.
    eng::Scene* show(eng::Node* layer) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        engine.runScene(scene);
        return scene;
    }

    // Steps frame by frame until `done` holds; the seconds that took, or -1 past `limit`.
    double secondsUntil(const std::function<bool()>& done, double limit = 10) {
        for (int frame = 0; frame <= limit * 60; ++frame) {
            if (done()) return frame / 60.0;
            engine.step();
        }
        return -1;
    }
    static constexpr double kFrame = 1 / 60.0 + 1e-9;

    int effectsPlayed(const std::string& file) const { return audio->effectPlayCount(file); }
    int callsOf(eng::RecordingBackend::Kind kind) const {
        int n = 0;
        for (const auto& call : audio->calls()) n += call.kind == kind;
        return n;
    }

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
