/*
 * Builds the map from one table of areas and turns the first tap into a change of screen. addAreas
 * makes an item for each row and puts it on the background picture, which must therefore exist
 * first. A tap comes in through onSelectedType, which locks the map, lets playAnimation flash over
 * the item and, after a delay, has enterSelectedArea find the row again by the item's name to
 * start its music and screen.
 */
#include "Scenes/ChooseMapLayer.h"

#include <iterator>
#include <string>

#include "Items/GameController.h"
#include "Items/MapItem.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "action/Animate.h"
#include "action/BezierTo.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/TextureCache.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

// Positions are in the background picture's pixels: the areas are its children.
struct Area {
    // Must equal what getName returns for the item made from this row. With no match
    // enterSelectedArea plays the transition sound but opens no screen.
    const char* name;
    const char* path;
    int frames;
    eng::Vec2 position;
    int z;
    const char* music;  // null: the running track goes on
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes from the argument or a singleton.
    void (*enter)(SceneManager&);
};

const Area kAreas[] = {
    {"forest", "4map/forest", 1, {161, 586}, 5, nullptr,
     [](SceneManager& m) { m.gotoMaze(SingleTon<GameController>::getInstance()->getMazeLevel()); }},
    {"gold_coast", "4map/gold_coast", 2, {225.5f, 246}, 0, "sound/surfingbg.mp3",
     [](SceneManager& m) { m.gotoGoldcoast(1); }},
    {"picnic_park", "4map/picnic_park", 1, {892, 420}, 0, "sound/gamebg.mp3",
     [](SceneManager& m) { m.gotoSelectBBQ(); }},
    {"fish_lake", "4map/fish_lake", 4, {601.5f, 480.5f}, 0, "sound/gamebg.mp3",
     [](SceneManager& m) { m.gotoPuzzle(); }},
    {"shell_beach", "4map/shell_beach", 2, {736, 168.5f}, 0, "sound/gamebg.mp3",
     [](SceneManager& m) { m.gotoShellBeach(); }},
    {"candy_factory", "4map/candy_factory", 1, {295.5f, 483.5f}, 0, "sound/gamebg.mp3",
     [](SceneManager& m) { m.gotoFindCandyLayer(); }},
};

constexpr float kPrincessScale = 0.25f;
const eng::Vec2 kPrincessStart{81, 586};
// init loads flash_0 to flash_6 ahead, so the flash after a tap need not wait for those pictures
// to be read.
constexpr int kPreloadedFlashFrames = 7;

void enterSelectedArea(MapItem* item) {
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    sound->playCommonEffect("sound/transition.mp3");
    for (const Area& area : kAreas) {
        if (item->getName() != area.name) continue;
        if (area.music) sound->playBackGroundMusic(area.music);
        area.enter(*SingleTon<SceneManager>::getInstance());
        return;
    }
}

}  // namespace

ChooseMapLayer* ChooseMapLayer::create() {
    return eng::autoreleasedIfInit(new ChooseMapLayer(), [](ChooseMapLayer* layer) { return layer->init(); });
}

eng::Scene* ChooseMapLayer::scene() { return sceneWith(create()); }

bool ChooseMapLayer::init() {
    if (!initWithBgFileName("4map/bg1.jpg", true)) return false;
    // Everything on the map stands in the background's pixels.
    if (!getBackground()) return false;
    getBackground()->runAction(eng::Animate::create(
        NumberedFrames::animation("4map/bg", 1, 2, ".jpg", 1.0f, eng::Animation::kLoopForever)));
    addAreas();
    addPrincess();
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/startbg.mp3");
    for (int i = 0; i < kPreloadedFlashFrames; ++i)
        eng::TextureCache::getInstance().addImage("5maze/flash_" + convertIntToString(i) + ".png");
    return true;
}

void ChooseMapLayer::addAreas() {
    // Runs in step with kAreas: row i is stored through pointer i. The assertion compares the
    // lengths only, so a row moved in one list must be moved in the other too.
    MapItem** const fields[] = {&forestItem,   &goldCoastItem,  &picnicParkItem,
                                &fishLakeItem, &shellBeachItem, &candyFactoryItem};
    static_assert(std::size(fields) == std::size(kAreas));
    for (std::size_t i = 0; i < std::size(kAreas); ++i) {
        const Area& area = kAreas[i];
        MapItem* item = MapItem::createWithString(area.path, area.frames);
        *fields[i] = item;
        if (!item) continue;
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(area.position);
        getBackground()->addChild(item, area.z);
        item->setDelegate(this);
    }
}

void ChooseMapLayer::addPrincess() {
    const std::string prefix = "4map/" + convertIntToString(SingleTon<GameController>::getInstance()->getSelectModel());
    eng::Sprite* princess = eng::Sprite::create(prefix + "_animation_1.png");
    if (!princess) return;
    princess->setScale(kPrincessScale);
    princess->setPosition(kPrincessStart);
    getBackground()->addChild(princess);
    eng::Animation* walk = NumberedFrames::animation(prefix + "_animation_", 1, 4, ".png", 0.1f, 5);
    // Puts her first picture back when the walk ends, so she does not stop in mid-step.
    walk->setRestoreOriginalFrame(true);
    // The steps and the path are two actions running side by side: one changes her picture while
    // the other carries her from {81, 586} to {443, 330}.
    princess->runAction(eng::Animate::create(walk));
    princess->runAction(eng::BezierTo::create(2.5, {27, 558}, {251, 320}, {443, 330}));
}

void ChooseMapLayer::onSelectedType(MapItem* item) {
    eng::log("onclicked!!!!, %s", item->getName().c_str());
    if (!canClick) return;
    // Nothing in this class sets it back to true, so a second tap during the delay, on this area
    // or another, is turned away above.
    canClick = false;
    item->setEnabled(false);
    // The sequence runs on the layer, not on the flash, so the area is entered even when the flash
    // picture is missing.
    runAction(eng::Sequence::create({
        eng::Call::create([this, item] { playAnimation(item); }),
        eng::Delay::create(kFlashSeconds),
        eng::Call::create([item] { enterSelectedArea(item); }),
    }));
}

void ChooseMapLayer::playAnimation(MapItem* item) {
    flashSprite = eng::Sprite::create("5maze/flash_0.png");
    if (!flashSprite) return;
    // The item and the flash are both children of the background, so the position needs no
    // conversion. The flash's z of 10 lies above the forest's 5, the highest among the areas.
    flashSprite->setPosition(item->getPosition());
    getBackground()->addChild(flashSprite, kFlashZOrder);
    flashSprite->runAction(eng::Sequence::create({
        eng::Animate::create(NumberedFrames::animation("5maze/flash_", 0, 8, ".png", 0.1f)),
        eng::Together::create({eng::RotateBy::create(0.3, 360), eng::ScaleTo::create(0.3, 0)}),
    }));
}
