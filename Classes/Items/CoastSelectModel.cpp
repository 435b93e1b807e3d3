/*
 * Lays out the rider buttons once, from the rider table and the stored choice, and then waits for
 * a tap. A tap looks the rider up by the button's name: an available one is stored in the game
 * controller, reported to the delegate after a pause and followed by the picker's removal, while
 * any other opens an alert. The button names are the link between the screen and the table, so
 * they must stay equal to the riders' names.
 */
#include "Items/CoastSelectModel.h"

#include "Items/CoastSelectModelDelegate.h"
#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/AlertViewLayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr float kColumnStep = 217;
constexpr float kRowStep = 186.9f;
}  // namespace

CoastSelectModel* CoastSelectModel::create() {
    return eng::autoreleasedIfInit(new CoastSelectModel(), [](CoastSelectModel* picker) { return picker->init(); });
}

bool CoastSelectModel::init() {
    if (!ColorLayer::init()) return false;
    DataContainer* data = SingleTon<DataContainer>::getInstance();
    GameController* controller = SingleTon<GameController>::getInstance();
    std::vector<CoastModel> all = data->getAllModels();
    // The selected princess is counted from 1 and the table from 0. With princess 2 the list
    // becomes row 1 followed by the animal rows, which start right after the princesses; at()
    // throws for a number outside the table.
    riders.push_back(all.at(controller->getSelectModel() - 1));
    riders.insert(riders.end(), all.begin() + static_cast<long>(data->getAllPerson().size()), all.end());
    // Must be set before setView, which compares each rider with it to place the light.
    currentRiderName = data->getCoastModelName(controller->getCoastModel());
    setView();
    return true;
}

void CoastSelectModel::setView() {
    eng::Vec2 centre = WKVisibleRect::getCenterOfScene();
    if (eng::Sprite* title = eng::Sprite::create("11gold_coast/ui/select.png")) {
        title->setAnchorPoint({0.5f, 0});
        title->setPosition(centre + eng::Vec2(0, 159.2f));
        addChild(title, 1);
    }
    // Centre of the first button. The columns lie at -217, 0 and +217 from the centre and the rows
    // at +31.2 and -155.7, so the button with i = 4 sits at (0, -155.7).
    eng::Vec2 origin(centre.x - 167 - 50, centre.y + 31.2f);
    std::vector<eng::MenuItemSprite*> buttons;
    for (std::size_t i = 0; i < riders.size(); ++i) {
        eng::MenuItemSprite* button = UiHelper::menuItemSprite(riders[i].iconImage.c_str());
        // A rider without a picture leaves a gap in the grid, since places follow i and not the
        // number of buttons made.
        if (!button) continue;
        button->setPosition(origin + eng::Vec2(float(i % 3) * kColumnStep, -float(i / 3) * kRowStep));
        button->setName(riders[i].name);
        button->setCallback([this](eng::Ref* sender) { onSelectModel(sender); });
        if (riders[i].name == currentRiderName && !selectionLight) {
            selectionLight = eng::Sprite::create("11gold_coast/ui/light.png");
            if (selectionLight) {
                selectionLight->setPosition(button->getPosition());
                selectionLight->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0, 360)));
                addChild(selectionLight, 1);
            }
        }
        // Only the colour changes; the button still takes taps, so that it can answer with the
        // alert.
        if (!SingleTon<DataContainer>::getInstance()->isCoastSelectedByname(riders[i].name))
            button->getNormalImage()->setColor(eng::Color3B::gray());
        buttons.push_back(button);
    }
    riderMenu = eng::Menu::create(buttons);
    riderMenu->setAnchorPoint({0, 0});
    riderMenu->setPosition({0, 0});
    addChild(riderMenu, 2);
}

void CoastSelectModel::onSelectModel(eng::Ref* sender) {
    auto* button = static_cast<eng::Node*>(sender);
    // Blocks a second pick during the pause before the picker goes. The path of an available rider
    // never enables the menu again, because the picker removes itself.
    riderMenu->setEnabled(false);
    DataContainer* data = SingleTon<DataContainer>::getInstance();
    if (!data->isCoastSelectedByname(button->getName())) {
        riderMenu->setEnabled(true);
        AlertViewLayer* alert = AlertViewLayer::createWithDelegateAndTitle(
            [this](AlertViewLayer* dialog, int index) { alertViewClickedButtonAtIndex(dialog, index); },
            kRescueFirstTitle);
        if (!alert) return;
        alert->setisOneButton(true);
        addChild(alert, kDialogZOrder);
        return;
    }
    if (selectionLight) selectionLight->setPosition(button->getPosition());
    // The name was found in the table just above, so the index cannot be -1 here.
    SingleTon<GameController>::getInstance()->setCoastModel(data->getIndexByNameinModel(button->getName()));
    // The delegate is told before the removal, while the picker is still in place. As the delegate
    // is not owned, it has to outlive the pause or be reset to null.
    runAction(eng::Sequence::create({
        eng::Delay::create(1.0),
        eng::Call::create([this] {
            if (delegate) delegate->onSelectMode();
        }),
        eng::RemoveSelf::create(),
    }));
}

// The alert has a single button, so the index does not matter.
void CoastSelectModel::alertViewClickedButtonAtIndex(AlertViewLayer*, int) { riderMenu->setEnabled(true); }
