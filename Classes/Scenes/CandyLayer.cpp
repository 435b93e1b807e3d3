/*
 * Configures the shared match-list game with candy pictures and places, then leaves building the
 * screen to the base class's initWithSetup. Next leads to the cleanup scene.
 */
#include "Scenes/CandyLayer.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/SoundPlayer.h"
#include "base/Autoreleased.h"

namespace {

// The pieces and the coloured slots use the same prefix and suffix, so a matched slot shows the
// same picture as its candy; only the grey slots use the other suffix.
MatchListSetup candySetup() {
    return {
        .background = "14find_candy/bg.jpg",
        .places = {{281, 321}, {672, 157}, {327, 177.5f}, {883, 296.5f}, {463, 113}, {779.5f, 411.5f}, {369, 384.5f}},
        .piecePrefix = "14find_candy/icon/icon_",
        .restingSuffix = "_1.png",
        .heldSuffix = "",
        .slotPrefix = "14find_candy/icon/icon_",
        .greySuffix = "_2.png",
        .colouredSuffix = "_1.png",
        .slotGap = 25,
        .viewInset = 38,
        .prompt = "14find_candy/icon/a.png",
        .promptWithReadyGo = true,
        .flyIntoSlot = false,
    };
}

}  // namespace

// The setup goes in at construction, before create calls init.
CandyLayer::CandyLayer() : MatchListLayer(candySetup()) {}

CandyLayer* CandyLayer::create() {
    return eng::autoreleasedIfInit(new CandyLayer(), [](CandyLayer* layer) { return layer->init(); });
}

eng::Scene* CandyLayer::scene() { return sceneWith(create()); }

bool CandyLayer::init() { return initWithSetup(); }

void CandyLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoCleanupLayer();
}
