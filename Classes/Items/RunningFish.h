#pragma once

#include <string>

#include "base/RefPtr.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

class FishDelegate;
namespace eng {
class Touch;
class TouchEvent;
}  // namespace eng

// One fish of the fishing game: it crosses the lake sideways (paths 1 and 2) or rises out of it
// (path 3), answers taps by itself and reports to its delegate. Kind 2 is the electric fish, which
// must not be tapped. The owner sets the action manager before adding it; it swims once on screen.
class RunningFish : public eng::Sprite {
public:
    static constexpr int kElectricKind = 2;
    enum Path { kFromLeft = 1, kFromRight = 2, kRising = 3 };

    // Null when the kind's first picture cannot be loaded.
    static RunningFish* create(int kind, int level);
    // The crossing or rise of a kind at a level: base time - 0.2 s a level.
    static float swimTimeOf(int kind, int level);

    void onEnter() override;

    FishDelegate* getDelegate() const { return delegate; }
    // Not owned.
    void setDelegate(FishDelegate* receiver) { delegate = receiver; }

    int getKind() const { return kind; }
    int getLevel() const { return level; }
    int getTapsLeft() const { return tapsLeft; }
    int getFrameCount() const { return frameCount; }
    Path getPath() const { return path; }
    bool isMirrored() const { return flipped; }
    bool isTouchable() const { return touchable; }
    float getSwimTime() const { return swimTime; }
    const std::string& getTexturePrefix() const { return texturePrefix; }
    eng::ParticleSystem* getElectricParticle() const { return electricParticle.get(); }

    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event);

private:
    RunningFish() = default;
    bool initWith(int fishKind, int fishLevel);
    void chooseKind();
    eng::Vec2 startPoint() const;
    void addTouchListener();
    void swim();
    void swamAway();
    void fadedAway();
    void electrify();
    void jolt();
    void removeTouchListeners();

    FishDelegate* delegate = nullptr;
    bool touchable = true;
    int tapsLeft = 0;
    int level = 1;
    int kind = 1;
    int frameCount = 0;
    bool flipped = false;
    Path path = kFromLeft;
    std::string texturePrefix;
    float swimTime = 0;
    // Kept past its removal at the end of the shock.
    eng::RefPtr<eng::ParticleSystem> electricParticle;
};
