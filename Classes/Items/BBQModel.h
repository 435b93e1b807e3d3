#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/RefPtr.h"
#include "node/Layer.h"

class DaubSprite;
class Scribble;
namespace eng {
class Animation;
class ProgressBar;
class Sprite;
}  // namespace eng

// A princess of the picnic park, in one of two modes fixed at creation.
// Select mode: a portrait that answers one tap by turning grey and, 0.2 s later, running its click
// callback; it never answers again.
// Eat mode: the princess behind a plate whose food is an erasable canvas. A tapped figure bites
// where the finger lands (one bite per 0.35 s) and finishes a plate above 80 % eaten; an automatic
// one bites once a second at ten fixed points and finishes a plate after the tenth bite. A finished
// plate is refilled in 0.5 s, during which it counts as untouched.
class BBQModel : public eng::Layer {
public:
    // Null when the layer cannot be made.
    static BBQModel* createWithIndex(int index, bool eatMode);
    ~BBQModel() override;
    bool initWithIndex(int index, bool eatMode);

    void setClickCallBack(std::function<void()> callback) { clickCallBack = std::move(callback); }
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    // Eat mode. `isAuto` of stopEat is the one given to beginEat.
    void beginEat(bool isAuto);
    // Completes a refill under way first, so the count stays whole plates plus a real share.
    void stopEat(bool isAuto);
    // Whole plates plus the eaten share of the current plate.
    float getEatCount() const;
    // The plate's centre in world coordinates.
    eng::Vec2 getBarbequeCenter() const;
    // The scene's pause (its dialog). The figure moves again only when neither the scene nor an
    // automatic refill holds it.
    void pauseByScene();
    void resumeByScene();

    void updateFace(float dt);
    void updateautoEat(float dt);

    int getModelIndex() const { return modelIndex; }
    bool isEatModel() const { return isEatMode; }
    int getWholePlates() const { return eatCount; }
    eng::Sprite* getFaceSprite() const { return faceSprite; }
    eng::Sprite* getPlateSprite() const { return plateSprite; }
    DaubSprite* getFoodCanvas() const { return foodCanvas; }
    eng::ProgressBar* getProgressBar() const { return progressBar; }
    // In the plate picture's coordinates.
    const std::vector<eng::Vec2>& getAllBitePoints() const { return allBitePoints; }
    const std::vector<eng::Vec2>& getRemainingBitePoints() const { return remainingBitePoints; }
    bool isRefilling() const { return refillRunning; }

private:
    BBQModel() = default;
    bool initSelectMode();
    void initEatMode();
    void addBar();
    void scheduleBlink();
    void calculateRandomPos();
    bool selectTouchBegan(const eng::Vec2& location);
    bool eatTouchBegan(const eng::Vec2& location);
    void portraitClicked();
    void restoreNormalFace();
    void chew();
    // One plate more; the canvas empties and the plate is swapped in 0.5 s.
    void finishPlate(bool isAuto);
    void resetPlate();
    void fillCanvas();
    void resumeAfterPlateReset();
    void completeRefill();
    void resumeUnlessHeld();
    void showProgress(float plates);
    std::string facePicture(const char* part) const;

    int eatCount = 0;
    std::function<void()> clickCallBack;
    bool isEatMode = false;
    std::vector<eng::Vec2> allBitePoints;
    std::vector<eng::Vec2> remainingBitePoints;
    eng::RefPtr<eng::Animation> eatAnimation;
    eng::Sprite* faceSprite = nullptr;
    std::unique_ptr<Scribble> scribble;
    DaubSprite* foodCanvas = nullptr;
    eng::Sprite* plateSprite = nullptr;
    int modelIndex = 1;
    eng::ProgressBar* progressBar = nullptr;
    // From a finished plate until its refill animation ends; the canvas is empty until resetPlate.
    bool refillRunning = false;
    bool plateEmpty = false;
    bool heldByRefill = false;
    bool heldByScene = false;
};
