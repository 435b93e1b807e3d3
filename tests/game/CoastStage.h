/*
 * Sets up and plays the surfing run without a person at the controls. CoastStage replaces the
 * process-wide settings, sound, textures and search paths, opens a level, steps it until play
 * starts and tilts the device. The free functions read the Box2D world: isObstacle picks the
 * bodies, boxOf turns them into boxes in points, and autopilotStep chooses a height from them and
 * returns the step to hand to steer.
 */
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "Scenes/GoldCoastlayer.h"
#include "Utils/b2BodySprite.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "base/NotificationCenter.h"
#include "base/Random.h"
#include "director/Director.h"
#include "kit/EngineHarness.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "node/Scene.h"
#include "platform/FileUtils.h"
#include "platform/UserDefaults.h"
#include "render/TextureCache.h"

namespace stage {

// The surfing run on the generated asset tree and its shape lists, with a fresh settings store,
// recorded audio, seeded draws and the rider table as at launch with the first princess chosen.
class CoastStage {
public:
    // The old search paths are copied in the initialiser, before the body replaces them, so the
    // destructor can put them back.
    explicit CoastStage(std::uint32_t seed = 7) : savedPaths(eng::FileUtils::instance().searchPaths()) {
        eng::FileUtils::instance().setSearchPaths({PRINCESS_ASSETS});
        eng::TextureCache::getInstance().removeAllTextures();
        for (const char* list : {"shape/obstacle.plist", "shape/ship.plist", "shape/endline.plist", "shape/star2d.plist"})
            GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(list, 1, 1);
        eng::UserDefaults::reopen(settings.path() / "defaults.plist");
        auto backend = std::make_unique<eng::RecordingBackend>();
        // The plain pointer is taken before ownership moves to the audio engine. It is for reading
        // the recording only and must not be used once the destructor has shut the engine down.
        audio = backend.get();
        eng::AudioEngine::instance().setBackend(std::move(backend));
        *SingleTon<DataContainer>::getInstance() = DataContainer();
        SingleTon<GameController>::getInstance()->setSelectModel(1);
        // Two random streams are seeded with the same number, so a run with a given seed draws the
        // same values again.
        eng::Random::instance().seed(eng::Random::Stream::Unsigned32, seed);
        eng::Random::instance().seed(eng::Random::Stream::Rand, seed);
    }
    // This body runs before the members are destroyed, so the director is reset while the engine
    // and GL harnesses still exist, and the settings are reopened elsewhere before their temporary
    // directory goes.
    ~CoastStage() {
        eng::Director::instance().reset();
        eng::AudioEngine::instance().shutdown();
        eng::UserDefaults::reopen();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::instance().setSearchPaths(savedPaths);
    }
    CoastStage(const CoastStage&) = delete;
    CoastStage& operator=(const CoastStage&) = delete;

    GoldCoastlayer* open(int level) {
        layer = GoldCoastlayer::create(level);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        engine.runScene(scene);
        return layer;
    }
    // Steps until the board has slid in and play runs; false past `limit` seconds.
    bool untilPlay(double limit = 12) {
        // Counts 60 frames to the second, so 12 s allows 720 steps. Play is recognised by the
        // layer having "_updateBoad" scheduled, which is tested before each step.
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (layer->isScheduled("_updateBoad")) return true;
            engine.step();
        }
        return false;
    }
    // One reading whose per-frame step is `step` points.
    void steer(float step) { engine.tilt(0, step / 10.0 - 0.5, 0); }

    template <class T>
    T* child() const {
        // Returns the first direct child of type T, or null when there is none.
        for (eng::Node* node : layer->getChildren())
            if (auto* found = dynamic_cast<T*>(node)) return found;
        return nullptr;
    }

    // A static obstacle body over the board until `removeObstacle`.
    void dropObstacleOnBoard() {
        b2BodyDef def;
        // The body keeps only an address. A string literal lives as long as the program, so
        // isObstacle can read it back at any time.
        def.userData.pointer = reinterpret_cast<uintptr_t>("obstacle");
        def.position = layer->getShip()->getB2Body()->GetPosition();
        obstacle = layer->getWorld()->CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half sizes, so the box is 8 x 8 metres, or 256 x 256 points at 32 points
        // to the metre.
        box.SetAsBox(4, 4);
        b2FixtureDef fixture;
        fixture.shape = &box;
        // A sensor reports the overlap without pushing the board away.
        fixture.isSensor = true;
        obstacle->CreateFixture(&fixture);
    }
    void removeObstacle() {
        // Box2D doesn't allow bodies to be destroyed during a world step, so call this between
        // steps, and only after a drop.
        layer->getWorld()->DestroyBody(obstacle);
        obstacle = nullptr;
    }

    kit::GlHarness gl;
    kit::EngineHarness engine;
    kit::TempDir settings;
    std::vector<std::string> savedPaths;
    eng::RecordingBackend* audio = nullptr;
    GoldCoastlayer* layer = nullptr;
    b2Body* obstacle = nullptr;
};

struct Box {
    float x0, x1, y0, y1;
};

// The points the fixtures of `body` cover.
inline Box boxOf(b2Body* body) {
    // Starts inside out so that the first fixture replaces all four sides. A body without fixtures
    // comes back inside out; isObstacle rejects such bodies.
    Box box{1e9f, -1e9f, 1e9f, -1e9f};
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB aabb;
        f->GetShape()->ComputeAABB(&aabb, body->GetTransform(), 0);
        // Box2D works in metres; 32 points to the metre brings the sides to the layer's scale.
        box = {std::min(box.x0, aabb.lowerBound.x * 32), std::max(box.x1, aabb.upperBound.x * 32),
               std::min(box.y0, aabb.lowerBound.y * 32), std::max(box.y1, aabb.upperBound.y * 32)};
    }
    return box;
}

inline bool isObstacle(b2Body* body) {
    auto text = reinterpret_cast<const char*>(body->GetUserData().pointer);
    // The pointer is tested before the string is built from it, since a body may carry no user
    // data.
    return body->IsEnabled() && text && std::string(text) == "obstacle" && body->GetFixtureList();
}

// A player who looks 150 points ahead and moves the board to the nearest height clear of every
// obstacle there, through heights clear of those beside it now.
inline float autopilotStep(GoldCoastlayer* layer) {
    b2BodySprite* ship = layer->getShip();
    Box board = boxOf(ship->getB2Body());
    float y = ship->getPositionY();
    std::vector<Box> beside, ahead;
    for (b2Body* body = layer->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (!isObstacle(body)) continue;
        Box box = boxOf(body);
        // Skips boxes more than 4 points behind the board or more than 150 ahead. Those left count
        // as beside when they begin within 8 points of the board's front, otherwise as ahead.
        if (box.x1 < board.x0 - 4 || box.x0 > board.x1 + 150) continue;
        (box.x0 <= board.x1 + 8 ? beside : ahead).push_back(box);
    }
    // Shifts the board's box to the height and requires 4 points of room above and below. An empty
    // list is clear.
    auto clear = [&](float at, const std::vector<Box>& boxes) {
        float dy = at - y;
        for (const Box& box : boxes)
            if (board.y1 + dy + 4 > box.y0 && board.y0 + dy - 4 < box.y1) return false;
        return true;
    };
    // If no height qualifies, best stays at the present one and the step is 0.
    float best = y, bestDistance = 1e9f;
    for (float at = 152; at <= 616; at += 2) {
        if (!clear(at, ahead) || !clear(at, beside)) continue;
        bool path = true;
        // Walks from the lower to the higher of the two heights in steps of 2, so a clear height
        // behind an obstacle beside the board is refused.
        for (float via = std::min(y, at); via <= std::max(y, at) && path; via += 2) path = clear(via, beside);
        if (path && std::fabs(at - y) < bestDistance) {
            best = at;
            bestDistance = std::fabs(at - y);
        }
    }
    // A target 24 points up gives a step of 10. One 0.3 away gives 0, which keeps the board from
    // twitching between the 2 point grid heights.
    float step = std::clamp(best - y, -10.0f, 10.0f);
    return std::fabs(step) < 0.5f ? 0 : step;
}

}  // namespace stage
