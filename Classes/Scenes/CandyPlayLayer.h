#pragma once

#include "Scenes/GameLayerBase.h"

namespace eng {
class Animate;
class Scene;
class Sprite;
class TouchListener;
}  // namespace eng

// The candy table, free play with no end: the chosen princess with her lollipop, a pinwheel, a
// cake and two sweets that change on each tap, a clown in a box, two side buttons that each pop a
// picture out, and a phonograph that plays a tune with floating notes for 8 s. The scene base's
// Next leads back to the map.
class CandyPlayLayer : public GameLayerBase {
public:
    static constexpr int kLeftPopupTag = 1;
    static constexpr int kRightPopupTag = 2;
    static constexpr int kPhonographTag = 3;
    static constexpr double kTuneSeconds = 8.0;

    static CandyPlayLayer* create();
    // Null when the table cannot be made.
    static eng::Scene* scene();

    bool init() override;

    eng::Animate* getclowAction1();
    eng::Animate* getclowAction2();
    void onextraTouch(eng::Ref* sender, eng::PushButton::Event event);
    void stopMusic(float dt);

    eng::Sprite* getPopupSprite(int tag) const { return tag == kLeftPopupTag ? popupSprite1 : popupSprite2; }
    eng::Vec2 getTableCentre() const { return tableCentre; }
    // The scene point of a point on the table picture.
    eng::Vec2 tablePoint(float x, float y) const;

private:
    CandyPlayLayer() = default;
    void addkite();
    void addunActionThings();
    void addChangethings();
    void addclown();
    void addExtra1();
    void addExtra2();
    void addMusicThings();
    eng::PushButton* addPropButton(const char* picture, eng::Vec2 anchor, eng::Vec2 position, int tag);
    eng::Sprite* addPopupPicture(const char* picture, eng::PushButton* button);
    void addProp(eng::Node* prop, eng::Vec2 anchor, eng::Vec2 position, int z);
    bool onClownTouchBegan(eng::Touch* touch);
    void playTune(eng::PushButton* phonograph);

    eng::Sprite* popupSprite1 = nullptr;
    eng::Sprite* popupSprite2 = nullptr;
    eng::Vec2 tableCentre;
    eng::Sprite* clown = nullptr;
    eng::TouchListener* clownListener = nullptr;
};
