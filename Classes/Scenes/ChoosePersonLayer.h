#pragma once

#include "Items/PersonSelectedDelegate.h"
#include "Scenes/GameLayerBase.h"

namespace eng {
class Scene;
class ScrollView;
}  // namespace eng

// The princess choice: four cards in a sideways list. The first tap stores the princess, her dog
// runs to her card, and a second later the processing page follows.
class ChoosePersonLayer : public GameLayerBase, public PersonSelectedDelegate {
public:
    static constexpr int kDogZOrder = 10;

    static ChoosePersonLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void addScrollView();
    void onChoosePeron(PersonLayer* person) override;
    void changeScene(float dt);

    eng::ScrollView* getPersonScrollView() const { return personScrollView; }

private:
    ChoosePersonLayer() = default;

    eng::ScrollView* personScrollView = nullptr;
};
