#pragma once

#include <string>

#include "ui/LayoutWidget.h"

class PersonSelectedDelegate;
namespace eng {
class Sprite;
}  // namespace eng

// One princess card: her face, blinking now and then; a tap tells the delegate, and she smiles
// for a second with her blinking and touch held.
class PersonLayer : public eng::LayoutWidget {
public:
    // `name` is the princess ("model_1"...); null when her normal face cannot be loaded.
    static PersonLayer* createWith(const std::string& name);
    bool initWith(const std::string& name);

    void setSelectedDelegate(PersonSelectedDelegate* delegate) { selectedDelegate = delegate; }
    // Blinks every 4 s, the first time after `delay` seconds.
    void doCloseeyesDelay(float delay);
    void updateState(float dt);
    void doSmail();
    void onTouchPerson(eng::Ref* sender, TouchKind kind);

    eng::Sprite* getFaceSprite() const { return faceSprite; }
    const std::string& getNormalImage() const { return normalImage; }
    const std::string& getSmileImage() const { return smileImage; }
    const std::string& getCloseEyeImage() const { return closeEyeImage; }

private:
    PersonLayer() = default;

    PersonSelectedDelegate* selectedDelegate = nullptr;
    std::string normalImage;
    std::string smileImage;
    std::string closeEyeImage;
    eng::Sprite* faceSprite = nullptr;
};
