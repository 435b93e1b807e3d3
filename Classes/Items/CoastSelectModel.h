#pragma once

#include <string>
#include <vector>

#include "Items/CoastModel.h"
#include "sprite/ColorLayer.h"

class AlertViewLayer;
class CoastSelectModelDelegate;
namespace eng {
class Menu;
class Sprite;
}  // namespace eng

// The rider picker: the chosen princess's rider and the five sea animals in a 2 x 3 grid, grey
// while not rescued. A pick of an available rider is stored and the delegate hears of it 1.0 s
// later; an unavailable one answers with a one-button alert. It takes no touches of its own, so
// the scene's Home and Next stay usable.
class CoastSelectModel : public eng::ColorLayer {
public:
    static constexpr const char* kRescueFirstTitle = "Please rescue this player in the game first! ";

    // Null when the layer cannot be made.
    static CoastSelectModel* create();
    bool init() override;

    void setView();
    void onSelectModel(eng::Ref* sender);
    void alertViewClickedButtonAtIndex(AlertViewLayer* alert, int index);

    virtual CoastSelectModelDelegate* getDelegate() const { return delegate; }
    // Not owned.
    virtual void setDelegate(CoastSelectModelDelegate* receiver) { delegate = receiver; }

    eng::Menu* getRiderMenu() const { return riderMenu; }
    eng::Sprite* getSelectionLight() const { return selectionLight; }

protected:
    CoastSelectModel() = default;

private:
    CoastSelectModelDelegate* delegate = nullptr;
    std::vector<CoastModel> riders;
    eng::Menu* riderMenu = nullptr;
    std::string currentRiderName;
    eng::Sprite* selectionLight = nullptr;
};
