/*
 * A cleaning game steered by names: a tool's name picks its icon, its sound, its hints and the
 * dirt it works on. Dragging an icon out of the list makes a copy on the layer; spriteMoveBegan,
 * spriteMoveEvent and spriteMoveEnd then send the copy's start, moves and release to the code for
 * that tool. On release a finished kind of dirt makes tick retire the icon. The remover works in
 * two stages, spray first and then a separate rag. The fifth tick brings the toy box, and the
 * fifth toy in it brings the closing overlay. toolTouch lets one touch at a time hold a tool.
 */
#include "Scenes/CleanUpFactory.h"

#include "Items/PlugBoxItem.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/ListDragGesture.h"
#include "Utils/MoveItem.h"
#include "Utils/Scribble/DaubSprite.h"
#include "Utils/Scribble/Scribble.h"
#include "Utils/SoundPlayer.h"
#include "Utils/SpriteInScrollview.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/JumpTo.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/RotateBy.h"
#include "action/Sequence.h"
#include "action/SetVisible.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "base/RefPtr.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"
#include "ui/ScrollView.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr int kCopyZ = 14;
constexpr int kRagZ = 14;
constexpr int kSprayZ = 15;
constexpr int kPanelZ = 17;
constexpr int kListZ = 18;
// The box is two pictures with room between them. A held toy at 26 is in front of both; on its way
// down it is set to 22, so the front picture covers it.
constexpr int kBoxBackZ = 22;
constexpr int kBoxFrontZ = 25;
constexpr int kHeldToyZ = 26;
constexpr int kToyZ = 2;
constexpr int kPlugBoxZ = 91;
// Counted in moves of the spraying tool, not in seconds, and added up over several pick-ups.
constexpr int kSpraysForRag = 200;
// The share of a rust patch that must be wiped off, as a fraction; exactly 0.7 is not yet enough.
constexpr double kErasedToGo = 0.7;
// Not to be mixed up with "remover", the spray tool, or "remover1", the first rust patch. Children
// are looked up by name, so the three must stay different.
constexpr const char* kRagName = "remover_1";
constexpr const char* kTipHand = "8prepare_barbecue/wash/shou.png";
constexpr const char* kDemoHand = "8prepare_barbecue/wash/hand.png";
constexpr int kTipZ = 15;
constexpr int kDemoZ = 50;

// Dirt and toys: a design point moved into the centred design box, on the visible bottom edge.
eng::Vec2 designPlaced(eng::Vec2 p) {
    const eng::Vec2 offset = WKVisibleRect::getDesignOffset();
    return {p.x + offset.x, p.y + WKVisibleRect::getOriginalPoint().y + offset.y};
}

// Makes the name under which a piece is found again: "besom" and 3 give "besom3". A hint for it
// adds "_tip".
std::string numbered(const std::string& prefix, int n) { return prefix + convertIntToString(n); }

// Returns one pulse of 0.6 s, which the callers repeat. Each hand gets an action of its own, since
// a running action belongs to one node.
eng::IntervalAction* tipPulse() {
    return eng::Sequence::create({eng::ScaleTo::create(0.3, 0.8f), eng::ScaleTo::create(0.3, 1.0f)});
}

void loop(const char* effect) { SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect(effect); }

eng::Vec2 ragRest() {
    return WKVisibleRect::getPointOfSceneRightBottom() + eng::Vec2{-200, WKVisibleRect::getGlvisibleSize().height / 2};
}

// A distance, not a place: one whole visible width takes the rag out of sight from wherever it was
// left in view.
eng::Vec2 offScreenRight() { return {WKVisibleRect::getGlvisibleSize().width, 0}; }

}  // namespace

CleanUpFactory::CleanUpFactory() = default;
CleanUpFactory::~CleanUpFactory() = default;

CleanUpFactory* CleanUpFactory::create() {
    return eng::autoreleasedIfInit(new CleanUpFactory(), [](CleanUpFactory* layer) { return layer->init(); });
}

eng::Scene* CleanUpFactory::scene() { return sceneWith(create()); }

// A missing picture leaves its piece out (the engine names the file); the rest still plays.
bool CleanUpFactory::init() {
    if (!initWithBgFileName("cleaning/bg.jpg", true)) return false;
    if (eng::Sprite* bg = getBackground()) {
        // Stands the picture on the visible bottom edge, the same edge designPlaced measures from,
        // so that dirt and floor stay together when the visible height changes.
        bg->setAnchorPoint({0.5f, 0});
        bg->setPositionY(WKVisibleRect::getOriginalPoint().y);
    }
    // Needed before addToolScroll. Each word is an icon's file name, the name of the icon and its
    // copy, and the key the spriteMove methods compare with.
    toolNames = {"besom", "cleaner", "remover", "shovel", "wire"};
    toolRect = eng::Rect{};
    addToolScroll();
    addBesomThings();
    addCleanerThings();
    addShovleThings();
    addremoverThings();
    addBoxThings();
    // A child of the background, unlike the dirt, so its position has to be converted before it is
    // compared with a tool.
    if (getBackground()) wallWire = UiHelper::AddSprite("cleaning/wire.png", getBackground(), 0, -1);
    if (wallWire) wallWire->setPosition({609, 85});
    showNextButton();
    return true;
}

void CleanUpFactory::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoMakeCandyLayer();
}

int CleanUpFactory::getRemoved(const std::string& tool) const {
    if (tool == "besom") return besomRemoved;
    if (tool == "cleaner") return cleanerRemoved;
    if (tool == "shovel") return shovelRemoved;
    if (tool == "remover") return rustRemoved;
    // The wire has no pieces to count, so it gives 0, as does an unknown name.
    return 0;
}

// ---- The tool list ----

void CleanUpFactory::addToolScroll() {
    // The list is laid over the panel as a sibling, not a child, so code that hides or slides one
    // must do the same to the other.
    toolPanel = eng::Sprite::create("ui/publish/option.png");
    if (!toolPanel) return;
    toolPanel->setAnchorPoint({0, 0.5f});
    toolPanel->setPosition({WKVisibleRect::getOriginalPoint().x + 30, WKVisibleRect::getCenterOfScene().y});
    addChild(toolPanel, kPanelZ);
    const eng::Size panel = toolPanel->getContentSize();
    toolList = eng::ScrollView::create({panel.width - 10, panel.height - 50});
    toolList->setIgnoreAnchorPointForPosition(false);
    toolList->setAnchorPoint({0.5f, 0.5f});
    toolList->setPosition(toolPanel->getBoundingBox().center());
    toolGesture = std::make_unique<ListDragGesture>(toolList);
    float y = 70;
    // Walks the names backwards and upwards, so the first name ends on top. From y = 70 an icon
    // 100 high gets its middle at 120, and the next one starts at 190. The final y is the height
    // of the list's content.
    for (auto name = toolNames.rbegin(); name != toolNames.rend(); ++name) addToolIcon(*name, y);
    toolList->setInnerContainerSize({panel.width - 10, y});
    addChild(toolList, kListZ);
}

void CleanUpFactory::addToolIcon(const std::string& name, float& y) {
    eng::Sprite* icon = eng::Sprite::create("cleaning/icon/" + name + ".png");
    if (!icon) return;
    icon->setName(name);
    const eng::Size size = icon->getContentSize();
    // Half the panel less 5 is the middle of the list, which is 10 narrower than the panel.
    icon->setPosition({toolPanel->getContentSize().width / 2 - 5, y + size.height / 2});
    // Reached only when the icon was made, so a missing picture leaves no gap.
    y += size.height + 20;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this, icon](eng::Touch* t, eng::TouchEvent* e) { return onToolIconTouchBegan(icon, t, e); };
    listener->onMoved = [this, icon](eng::Touch* t, eng::TouchEvent* e) { onToolIconTouchMoved(icon, t, e); };
    listener->onEnded = [this, icon](eng::Touch* t, eng::TouchEvent* e) { onToolIconTouchEnded(icon, t, e); };
    // A touch broken off by the system ends like a normal release, so toolTouch is freed and the
    // copy goes home.
    listener->onCancelled = listener->onEnded;
    getEventDispatcher()->addListenerWithNode(listener, icon);
    toolList->addChild(icon);
}

// An icon takes a touch only while the list shows and no other touch holds a tool, so there is
// never a second copy of a tool, nor one left behind.
bool CleanUpFactory::onToolIconTouchBegan(eng::Node* icon, eng::Touch* touch, eng::TouchEvent*) {
    if (toolTouch != kNoTouch || !toolList->isVisible()) return false;
    if (!UiHelper::isPointInNode(icon, touch->getLocation())) return false;
    toolTouch = touch->getId();
    toolGesture->began(touch);
    return true;
}

// The gesture decides between scrolling the list and pulling a tool out. The step that pulls out
// falls through to the drag, so the new copy also takes the movement of that same event.
void CleanUpFactory::onToolIconTouchMoved(eng::Node* icon, eng::Touch* touch, eng::TouchEvent* event) {
    switch (toolGesture->moved(touch, event)) {
    case ListDragGesture::Step::PullOut:
        pullOut(icon);
        [[fallthrough]];
    case ListDragGesture::Step::Drag:
        dragCopy(icon->getName(), touch->getDelta());
        break;
    case ListDragGesture::Step::None:
        break;
    }
}

// The list comes back from the layer's own clock: the copy removes itself as its glide ends.
void CleanUpFactory::onToolIconTouchEnded(eng::Node* icon, eng::Touch* touch, eng::TouchEvent* event) {
    // Freed at once, yet another icon cannot be taken during the copy's glide, because the list is
    // still hidden and onToolIconTouchBegan refuses it.
    toolTouch = kNoTouch;
    if (toolGesture->ended(touch, event) != ListDragGesture::Mode::PullOut) return;
    eng::Node* copy = getChildByName(icon->getName());
    // pullOut hides the panel before it tries to make the copy, so without a copy the panel must
    // be brought back here.
    if (!copy) {
        showToolPanel();
        return;
    }
    finishToolDrag(copy);
    // 0.3 s is the length of the glide in finishToolDrag; the two should be changed together.
    runAction(eng::Sequence::create({eng::Delay::create(0.3), eng::Call::create([this] { showToolPanel(); })}));
}

void CleanUpFactory::pullOut(eng::Node* icon) {
    setToolPanelShown(false);
    auto* sprite = static_cast<eng::Sprite*>(icon);
    SpriteInScrollview* copy = SpriteInScrollview::createWithTexture(sprite->getTexture());
    if (!copy) return;
    // The icon lives inside the scrolling list, so its place is converted to the world and used as
    // the layer's. It is also the spot the copy glides back to.
    const eng::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    copy->setPosition(at);
    copy->setStartLocation(at);
    // Gives the copy its name, which spriteMoveBegan reads and dragCopy searches for, so it has to
    // come before both.
    addChild(copy, kCopyZ, icon->getName());
    spriteMoveBegan(copy);
}

void CleanUpFactory::dragCopy(const std::string& name, eng::Vec2 delta) {
    eng::Node* copy = getChildByName(name);
    if (!copy) return;
    const eng::Vec2 next = copy->getPosition() + delta;
    // A step that would leave the allowed area is dropped whole: the copy does not slide along the
    // edge, and nothing is cleaned by that step.
    if (!WKVisibleRect::getMovableRect().containsPoint(next)) return;
    copy->setPosition(next);
    spriteMoveEvent(copy, delta);
}

void CleanUpFactory::showToolPanel() { setToolPanelShown(true); }

void CleanUpFactory::setToolPanelShown(bool shown) {
    if (toolPanel) toolPanel->setVisible(shown);
    if (toolList) toolList->setVisible(shown);
}

void CleanUpFactory::tick(const std::string& tool) {
    eng::Node* icon = toolList ? toolList->getChildByName(tool) : nullptr;
    if (!icon) return;
    if (eng::Sprite* mark = UiHelper::AddSprite("cleaning/icon/select.png", icon, 0, -1)) mark->setPosition(UiHelper::getNodeCenterLocal(icon));
    // Without its listener the icon cannot be picked up again, so a finished tool is not counted
    // twice.
    getEventDispatcher()->removeListenersForNode(icon);
    ++toolsDone;
    checkneedShowBox();
}

// ---- Dispatch by tool name ----

void CleanUpFactory::spriteMoveBegan(eng::Node* tool) {
    const std::string& name = tool->getName();
    // Taking any tool but the rag sends the rag away; the rag itself comes through here too and
    // must not dismiss itself.
    if (name != kRagName) hiddenRag();
    if (name == "besom") {
        loop("sound/clean.mp3");
        showbesomTip();
    } else if (name == "cleaner") {
        loop("sound/cleaner.mp3");
        showCleanerTip();
    } else if (name == "shovel") {
        loop("sound/remove_candy.mp3");
        showShovleTip();
    } else if (name == "remover") {
        showRemoverTip();
        loop("sound/spray.mp3");
        // A new spray is made at each pick-up and removed in spriteMoveEnd. It is placed from the
        // can's top, and later moves add the same delta to both, which keeps the distance.
        sprayParticle = eng::ParticleSystem::create("cleaning/spraysParticle.plist");
        if (sprayParticle) {
            sprayParticle->setPosition({tool->getPositionX() - 15, tool->getBoundingBox().maxY() - 10});
            addChild(sprayParticle, kSprayZ);
        }
    } else if (name == kRagName) {
        loop("sound/towel.mp3");
        showRemoverTip();
    } else if (name == "wire") {
        showWireTip();
    }
}

void CleanUpFactory::spriteMoveEvent(eng::Node* tool, eng::Vec2 delta) {
    const std::string& name = tool->getName();
    if (name == "besom") besomMoveCheck(tool);
    else if (name == "cleaner") cleanerMoveCheck(tool);
    else if (name == "shovel") shovleMoveCheck(tool);
    else if (name == "remover") {
        if (!sprayParticle) return;
        sprayParticle->setPosition(sprayParticle->getPosition() + delta);
        // Spraying does not touch the rust itself; it only adds to the count that brings the rag.
        ++sprayMoves;
    } else if (name == kRagName) RemoverMoveCheck(tool, delta);
}

void CleanUpFactory::finishToolDrag(eng::Node* tool) {
    // Ends the looping sound that spriteMoveBegan started.
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    // Only copies from pullOut reach this method, so the cast holds; the rag has its own release
    // in onRagTouchEnded.
    auto* copy = static_cast<SpriteInScrollview*>(tool);
    copy->runAction(eng::Sequence::create({eng::MoveTo::create(0.3, copy->getStartLocation()),
                                           eng::Call::create([copy] { copy->setScale(0); }), eng::RemoveSelf::create()}));
    // Runs while the copy still stands where it was dropped, as the glide has only been queued.
    // checkWireDrop relies on that position.
    spriteMoveEnd(tool);
}

void CleanUpFactory::spriteMoveEnd(eng::Node* tool) {
    const std::string& name = tool->getName();
    if (name == "besom") {
        hiddenBesomTip();
        checkBesomFinished();
    } else if (name == "cleaner") {
        hiddenCleanerTip();
        checkCleanerFinished();
    } else if (name == "shovel") {
        hiddenShovleTip();
        checkShovleFinished();
    } else if (name == "remover") {
        hiddenRemoverTip();
        if (sprayParticle) sprayParticle->removeFromParent();
        sprayParticle = nullptr;
        // The remover has no check for finished rust here, because the rag does the wiping. Once
        // the count is reached, each later release of the spray brings the rag back in.
        if (sprayMoves >= kSpraysForRag) showRagTool();
    } else if (name == "wire") {
        hiddenWireTip();
        checkWireDrop(tool);
    }
}

// ---- Dirt ----

eng::Sprite* CleanUpFactory::addDirt(const std::string& prefix, int n, eng::Vec2 at, int z) {
    eng::Sprite* item = eng::Sprite::create("cleaning/" + prefix + "_" + convertIntToString(n) + ".png");
    if (!item) return nullptr;
    item->setPosition(at);
    // The picture is "besom_3.png" but the child is called "besom3"; the move checks and hints
    // look for the second form.
    addChild(item, z, numbered(prefix, n));
    return item;
}

void CleanUpFactory::addBesomThings() {
    const eng::Vec2 heaps[] = {{826, 149.5f}, {364, 324},   {942, 146},   {1000, 161.5f}, {260.5f, 318}, {337.5f, 337.5f},
                               {864.5f, 148.5f}, {909.5f, 161}, {302, 347}, {416, 326.5f}, {870, 205}};
    for (int n = 1; n <= 11; ++n) addDirt("besom", n, designPlaced(heaps[n - 1]), 1);
    struct Stain {
        eng::Vec2 anchor, at;
    };
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    // These three are pinned to the edges of the visible area instead of the design box, each by
    // the anchor of the corner it touches.
    const Stain stains[] = {{{1, 1}, WKVisibleRect::getPointOfSceneRightUp() + eng::Vec2{-10, 5}},
                            {{0, 0}, origin + eng::Vec2{0, 170}},
                            {{1, 0}, WKVisibleRect::getPointOfSceneRightBottom() + eng::Vec2{5, 105}}};
    for (int n = 12; n <= 14; ++n)
        if (eng::Sprite* stain = addDirt("besom", n, stains[n - 12].at, 0)) stain->setAnchorPoint(stains[n - 12].anchor);
    // The besom sweeps with a fixed box of 150 by 75 laid at the lower left corner of its picture,
    // not with the whole picture. besomMoveCheck moves only the origin.
    toolRect.size = {150, 75};
}

void CleanUpFactory::addCleanerThings() {
    const eng::Vec2 spots[] = {{203.5f, 473.5f}, {495.5f, 621.5f}, {863.5f, 641}, {440, 199}, {750, 382.5f}, {894, 157}};
    for (int n = 1; n <= 6; ++n) addDirt("cleaner", n, designPlaced(spots[n - 1]), 2);
}

void CleanUpFactory::addShovleThings() {
    const eng::Vec2 heaps[] = {{286.5f, 188.5f}, {463, 251.5f}, {628.5f, 345.5f}, {699.5f, 168}, {959.5f, 263.5f}};
    for (int n = 1; n <= 5; ++n) addDirt("shovel", n, designPlaced(heaps[n - 1]), 2);
}

void CleanUpFactory::addremoverThings() {
    eng::Sprite* brush = eng::Sprite::create("ui/pen_brush_4.png");
    if (!brush) return;
    // One erasing brush serves the three patches, which are given a plain pointer to it, so it has
    // to live as long as they do.
    rustScribble = std::make_unique<Scribble>(brush);
    rustScribble->setBrushShader();
    rustScribble->setTargetSolid(true);
    rustScribble->setTargetAlphaTestValue(0);
    rustScribble->setBrushType(Scribble::kBrushErase);
    const eng::Vec2 patches[] = {{226.5f, 318.5f}, {570, 185.5f}, {873, 331.5f}};
    for (int n = 1; n <= 3; ++n) {
        DaubSprite* rust = DaubSprite::create(rustScribble.get(), "cleaning/rust_remover_" + convertIntToString(n) + ".png");
        if (!rust) continue;
        rust->setPosition(designPlaced(patches[n - 1]));
        rust->show();
        addChild(rust, 2, numbered("remover", n));
    }
}

void CleanUpFactory::besomMoveCheck(eng::Node* tool) {
    toolRect.origin = tool->getBoundingBox().origin;
    for (int n = 1; n <= 14; ++n) {
        // Pieces already swept are no longer found by name and are passed over. One move may wear
        // several pieces, and each hit takes one step off.
        eng::Node* item = getChildByName(numbered("besom", n));
        if (item && item->getBoundingBox().intersects(toolRect)) doBesom(n);
    }
}

void CleanUpFactory::cleanerMoveCheck(eng::Node* tool) {
    const eng::Rect box = tool->getBoundingBox();
    for (int n = 1; n <= 6; ++n) {
        eng::Node* item = getChildByName(numbered("cleaner", n));
        if (item && item->getBoundingBox().intersects(box)) doCleaner(n);
    }
}

void CleanUpFactory::shovleMoveCheck(eng::Node* tool) {
    const eng::Rect box = tool->getBoundingBox();
    for (int n = 1; n <= 5; ++n) {
        eng::Node* item = getChildByName(numbered("shovel", n));
        if (item && item->getBoundingBox().intersects(box)) doShovle(n);
    }
}

void CleanUpFactory::RemoverMoveCheck(eng::Node* tool, eng::Vec2 delta) {
    const eng::Rect box = tool->getBoundingBox();
    for (int n = 1; n <= 3; ++n) {
        eng::Node* item = getChildByName(numbered("remover", n));
        // Wipes along the line from the rag's last place to the new one, so a fast stroke leaves
        // no holes. The rag has already been moved, hence the delta is taken off to get the
        // earlier point.
        if (item && item->getBoundingBox().intersects(box)) doRemover(n, tool->getPosition(), tool->getPosition() - delta);
    }
}

void CleanUpFactory::doBesom(int n) {
    // Heaps 1 to 11 shrink; the wall stains 12 to 14 fade, because they hang from the edges.
    if (n <= 11) wearByScale(numbered("besom", n), besomRemoved);
    else wearByOpacity(numbered("besom", n), 5, besomRemoved);
}

// With step 2 a spot at full opacity 255 is at 11 after 122 hits and goes at the next. A besom
// stain with step 5 goes after 49.
void CleanUpFactory::doCleaner(int n) { wearByOpacity(numbered("cleaner", n), 2, cleanerRemoved); }
void CleanUpFactory::doShovle(int n) { wearByScale(numbered("shovel", n), shovelRemoved); }

void CleanUpFactory::doRemover(int n, eng::Vec2 current, eng::Vec2 previous) {
    if (auto* rust = eng::refCast<DaubSprite>(getChildByName(numbered("remover", n)))) rust->paint(current, previous);
}

void CleanUpFactory::wearByScale(const std::string& name, int& removed) {
    eng::Node* item = getChildByName(name);
    if (!item) return;
    double scale = double(item->getScale()) - 0.05;
    // From full size it takes about twenty hits of 0.05. Rounding may leave a tiny rest; the next
    // hit then goes below zero and is set to exactly 0, so the comparison further down can be
    // exact.
    if (scale <= 0) scale = 0;
    item->setScale(static_cast<float>(scale));
    if (item->getScale() == 0) removeDirt(item, removed);
}

void CleanUpFactory::wearByOpacity(const std::string& name, int step, int& removed) {
    eng::Node* item = getChildByName(name);
    if (!item) return;
    int opacity = int(item->getOpacity()) - step;
    // The last faint part counts as gone. It also keeps the number from going below zero, which
    // would wrap round to a strong opacity when narrowed to eight bits.
    if (opacity <= 10) opacity = 0;
    item->setOpacity(static_cast<std::uint8_t>(opacity));
    if (opacity == 0) removeDirt(item, removed);
}

void CleanUpFactory::removeDirt(eng::Node* item, int& removed) {
    // The hint's name is built from the item's, so this must come before the item is removed and
    // possibly destroyed.
    removeTip(item->getName() + "_tip");
    item->removeFromParent();
    ++removed;
}

void CleanUpFactory::removeTip(const std::string& name) {
    eng::Node* tip = getChildByName(name);
    // A missing hint is not an error, so callers may ask for hints that were never shown.
    if (!tip) return;
    tip->stopAllActions();
    tip->removeFromParent();
}

void CleanUpFactory::checkBesomFinished() {
    // 11 heaps and 3 stains. The check is made on release, so the icon gets its mark when the tool
    // is put down, not in the middle of a stroke.
    if (besomRemoved >= 14) tick("besom");
}
void CleanUpFactory::checkCleanerFinished() {
    if (cleanerRemoved >= 6) tick("cleaner");
}
void CleanUpFactory::checkShovleFinished() {
    if (shovelRemoved >= 5) tick("shovel");
}

void CleanUpFactory::checkRemoverFinished() {
    for (int n = 1; n <= 3; ++n) {
        auto* rust = eng::refCast<DaubSprite>(getChildByName(numbered("remover", n)));
        if (rust && double(rust->easePercent()) > kErasedToGo) {
            // Once removed, the patch is not found by name next time, so it adds to rustRemoved
            // only once.
            rust->removeFromParent();
            ++rustRemoved;
        }
    }
    if (rustRemoved < 3) return;
    // Let go of the rag at once: a pick-up during its last slide must not stop it half way.
    if (eng::Sprite* leaving = rag) {
        rag = nullptr;
        leaving->stopAllActions();
        leaving->runAction(eng::Sequence::create(
            {eng::Ease::create(eng::MoveBy::create(0.3, offScreenRight()), eng::Easing::ElasticOut, 0.2), eng::RemoveSelf::create()}));
    }
    // Marks the icon of the spray tool; the rag has no icon in the list.
    tick("remover");
}

// The drop target keeps the wall wire's size as the background measures it.
void CleanUpFactory::checkWireDrop(eng::Node* copy) {
    if (!wallWire) return;
    eng::Rect target = wallWire->getBoundingBox();
    // The wire's box is in the background's coordinates while the copy's is in the layer's, so the
    // corner is converted before the two are compared.
    target.origin = getBackground()->convertToWorldSpace(target.origin);
    if (!copy->getBoundingBox().intersects(target)) return;
    PlugBoxItem* box = PlugBoxItem::create();
    if (!box) return;
    box->setCallBack([this] { onPlugBoxDone(); });
    addChild(box, kPlugBoxZ);
}

// Dropping the wire on the wall only opens the plug box; the tool counts as done when the box
// calls back.
void CleanUpFactory::onPlugBoxDone() {
    if (wallWire) wallWire->setVisible(false);
    tick("wire");
}

// ---- The rag ----

// The rag's slides are stopped before a new one starts, so a slide-in cut short by a pick-up
// neither lands the rag in view nor leaves a hand behind.
void CleanUpFactory::showRagTool() {
    // Made once and kept hidden off to the right between uses; later calls only slide it in again.
    if (!rag) {
        rag = eng::Sprite::create("cleaning/icon/remover_1.png");
        if (!rag) return;
        rag->setPosition(WKVisibleRect::getPointOfSceneRightBottom() +
                         eng::Vec2{500, WKVisibleRect::getGlvisibleSize().height / 2});
        addChild(rag, kRagZ, kRagName);
        eng::TouchListener* listener = eng::TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onBegan = [this](eng::Touch* t, eng::TouchEvent*) { return onRagTouchBegan(t); };
        listener->onMoved = [this](eng::Touch* t, eng::TouchEvent*) { onRagTouchMoved(t); };
        listener->onEnded = [this](eng::Touch*, eng::TouchEvent*) { onRagTouchEnded(); };
        listener->onCancelled = listener->onEnded;
        getEventDispatcher()->addListenerWithNode(listener, rag);
    }
    rag->stopAllActions();
    // hiddenRag leaves the rag invisible, so it is shown first. The hint waits for the end of the
    // slide, because the hand is placed by the rag's box and does not follow it.
    rag->runAction(eng::Sequence::create({eng::SetVisible::show(), eng::Ease::create(eng::MoveTo::create(0.5, ragRest()), eng::Easing::ExponentialOut),
                                          eng::Call::create([this] { showRagTip(); })}));
}

void CleanUpFactory::hiddenRag() {
    removeTip("ragtip");
    if (!rag) return;
    rag->stopAllActions();
    rag->runAction(eng::Sequence::create({eng::Ease::create(eng::MoveBy::create(0.3, offScreenRight()), eng::Easing::ExponentialIn),
                                          eng::SetVisible::hide()}));
}

bool CleanUpFactory::onRagTouchBegan(eng::Touch* touch) {
    if (toolTouch != kNoTouch || !rag) return false;
    // A sliding rag cannot be taken: its action would go on moving it under the finger.
    if (!UiHelper::isPointInNode(rag, touch->getLocation()) || rag->getNumberOfRunningActions() > 0) return false;
    toolTouch = touch->getId();
    setToolPanelShown(false);
    removeTip("ragtip");
    spriteMoveBegan(rag);
    return true;
}

void CleanUpFactory::onRagTouchMoved(eng::Touch* touch) {
    const eng::Vec2 next = rag->getPosition() + touch->getDelta();
    if (!WKVisibleRect::getMovableRect().containsPoint(next)) return;
    rag->setPosition(next);
    spriteMoveEvent(rag, touch->getDelta());
}

// Unlike the copies from the list, the rag has no glide home: it stays where it is let go and can
// be taken again there. The rust is judged here, after the stroke.
void CleanUpFactory::onRagTouchEnded() {
    toolTouch = kNoTouch;
    showToolPanel();
    SingleTon<SoundPlayer>::getInstance()->stopAlleffect();
    hiddenRemoverTip();
    checkRemoverFinished();
}

// ---- The toy box ----

void CleanUpFactory::addBoxThings() {
    const eng::Vec2 toys[] = {{962, 352}, {520, 374}, {394, 277}, {800.5f, 364}, {709, 268.5f}};
    for (int n = 1; n <= 5; ++n) {
        MoveItem* toy = MoveItem::create("cleaning/toy_" + convertIntToString(n) + ".png", numbered("toy", n));
        if (!toy) continue;
        const eng::Vec2 at = designPlaced(toys[n - 1]);
        toy->setPosition(at);
        toy->setStartLocation(at);
        toy->setTouchDelegate(this);
        // The toys lie in view from the start but cannot be taken until the tools are done and
        // showToyHandTip wakes them.
        toy->setTouchEnable(false);
        addChild(toy, kToyZ);
    }
}

void CleanUpFactory::checkneedShowBox() {
    // Goes on at the fifth tick, and the second test keeps a box that is already there from being
    // added again.
    if (toolsDone <= 4 || toyBoxBack) return;
    // addToytoBox brings both back by the same 1000, so the two distances must stay equal.
    for (eng::Node* node : {static_cast<eng::Node*>(toolPanel), static_cast<eng::Node*>(toolList)})
        if (node) node->runAction(eng::Ease::create(eng::MoveBy::create(0.5, {-1000, 0}), eng::Easing::ElasticInOut, 0.3));
    eng::Sprite* back = eng::Sprite::create("cleaning/toy_box_2.png");
    eng::Sprite* front = eng::Sprite::create("cleaning/toy_box_1.png");
    if (!back || !front) return;
    toyBoxBack = back;
    toyBoxFront = front;
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    // Starts 600 to the left of its place and slides 600 to the right, ending 150 from the visible
    // left edge.
    toyBoxBack->setPosition({origin.x + 150 - 600, origin.y + 249 + WKVisibleRect::getDesignOffset().y});
    toyBoxFront->setPosition(toyBoxBack->getPosition());
    addChild(toyBoxBack, kBoxBackZ);
    addChild(toyBoxFront, kBoxFrontZ);
    auto slide = [] { return eng::Ease::create(eng::MoveBy::create(0.3, {600, 0}), eng::Easing::BounceOut); };
    toyBoxFront->runAction(eng::Sequence::create({eng::Delay::create(0.4), slide()}));
    // The demonstration starts after the slide because it reads where the box stands.
    toyBoxBack->runAction(eng::Sequence::create({eng::Delay::create(0.4), slide(), eng::Call::create([this] { showmoveTip(); })}));
}

void CleanUpFactory::touchItembegan(MoveItem* item) {
    item->setLocalZOrder(kHeldToyZ);
    // Hidden, not removed: if the toy misses the box, restoreToy shows the same hand again.
    if (eng::Node* tip = getChildByName(item->getName() + "_tip")) tip->setVisible(false);
}

void CleanUpFactory::touchItemMove(MoveItem* item, eng::Touch* touch) {
    const eng::Vec2 next = item->getPosition() + touch->getDelta();
    if (WKVisibleRect::getMovableRect().containsPoint(next)) item->setPosition(next);
}

void CleanUpFactory::touchItemEnd(MoveItem* item) {
    // Off while the toy flies, so it cannot be grabbed on the way. Only a miss turns it on again,
    // at the end of the glide home.
    item->setTouchEnable(false);
    if (!toyBoxFront || !item->getBoundingBox().intersects(toyBoxFront->getBoundingBox())) {
        item->runAction(eng::Sequence::create({eng::Ease::create(eng::MoveTo::create(0.3, item->getStartLocation()), eng::Easing::ElasticOut, 0.2),
                                               eng::Call::create([item] { item->setLocalZOrder(kToyZ); }),
                                               eng::Call::create([this, item] { restoreToy(item); })}));
        return;
    }
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/toyfall.mp3");
    removeTip(item->getName() + "_tip");
    // The toy first hops to a point 100 above the box, still in front of it. There it changes its
    // z to go behind the front picture, and then it falls in, turning once.
    const eng::Vec2 top{item->getPositionX(), toyBoxFront->getBoundingBox().maxY() + 100};
    item->runAction(eng::Sequence::create(
        {eng::JumpTo::create(0.5, top, 100, 1), eng::Call::create([item] { item->setLocalZOrder(kBoxBackZ); }),
         eng::Together::create({eng::MoveTo::create(0.3, toyBoxFront->getPosition() + eng::Vec2{0, 50}), eng::RotateBy::create(0.3, 360)}),
         eng::Call::create([this] { addToytoBox(); }), eng::Call::create([this, item] { putToyInBox(item); })}));
}

// The toy keeps its actions as it moves into the box's back, so it rides along with the box.
void CleanUpFactory::putToyInBox(MoveItem* toy) {
    // Keeps the toy alive between its two parents, as the layer may hold the last reference.
    eng::RefPtr<MoveItem> keep(toy);
    // Taken before the toy leaves the layer, then converted into the box's coordinates, so the toy
    // does not jump on screen.
    const eng::Vec2 world = convertToWorldSpace(toy->getPosition());
    toy->removeFromParent(false);
    toy->setPosition(toyBoxBack->convertToNodeSpace(world));
    toyBoxBack->addChild(toy);
}

void CleanUpFactory::restoreToy(MoveItem* toy) {
    toy->setTouchEnable(true);
    if (eng::Node* tip = getChildByName(toy->getName() + "_tip")) tip->setVisible(true);
}

void CleanUpFactory::addToytoBox() {
    if (toysInBox >= 6) return;
    // Four toys return here. The fifth sets the count to 6, which the first test then uses to keep
    // the finish from running twice.
    if (++toysInBox <= 4) return;
    toysInBox = 6;
    const float middle = WKVisibleRect::getCenterOfScene().x;
    for (eng::Sprite* part : {toyBoxFront, toyBoxBack}) part->runAction(eng::MoveTo::create(0.3, {middle, part->getPositionY()}));
    for (eng::Node* node : {static_cast<eng::Node*>(toolPanel), static_cast<eng::Node*>(toolList)})
        if (node)
            node->runAction(eng::Sequence::create(
                {eng::Delay::create(0.3), eng::Ease::create(eng::MoveBy::create(0.3, {1000, 0}), eng::Easing::ElasticIn, 0.2)}));
    // 0.3 s of waiting and 0.3 s of sliding bring the panel back, and the overlay comes right
    // after.
    scheduleOnce([this](float dt) { showFinishLayer(dt); }, "showFinishLayer", 0.6);
}

void CleanUpFactory::showFinishLayer(float) {
    if (ShellBeachSucceed* overlay = ShellBeachSucceed::create()) addChild(overlay, kPopupZOrder);
}

// ---- Hint hands ----

void CleanUpFactory::addHandTip(eng::Node* node, float angle, eng::Vec2 offset, const std::string& name) {
    eng::Sprite* hand = eng::Sprite::create(kTipHand);
    if (!hand) return;
    const eng::Rect box = node->getBoundingBox();
    // The angle picks the corner the hand sits at: -150 the upper right, -60 the lower right, 60
    // the lower left and 150, which meets none of the tests, the upper left. The node must be a
    // child of the layer, since its box is used as the hand's coordinates.
    eng::Vec2 corner{box.minX(), box.maxY()};
    if (angle > -180 && angle < -90) corner = {box.maxX(), box.maxY()};
    else if (angle >= -90 && angle < 0) corner = {box.maxX(), box.minY()};
    else if (angle >= 0 && angle < 90) corner = {box.minX(), box.minY()};
    hand->setPosition(corner + offset);
    hand->setName(name);
    hand->setRotation(angle);
    addChild(hand, kTipZ);
    hand->runAction(eng::RepeatForever::create(tipPulse()));
}

void CleanUpFactory::addHintRows(const std::string& prefix, const std::vector<HintRow>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Rows count from 0 and pieces from 1, so row 0 belongs to "cleaner1". Pieces already
        // cleaned away get no hand.
        const std::string name = numbered(prefix, static_cast<int>(k) + 1);
        if (eng::Node* item = getChildByName(name)) addHandTip(item, rows[k].angle, rows[k].offset, name + "_tip");
    }
}

// The order of the list is the order of preference. number is written only when a piece is found.
eng::Node* CleanUpFactory::firstPresent(std::initializer_list<int> besoms, int* number) const {
    for (int n : besoms)
        if (eng::Node* item = getChildByName(numbered("besom", n))) {
            *number = n;
            return item;
        }
    return nullptr;
}

void CleanUpFactory::showbesomTip() {
    int n = 0;
    // The heaps lie in a left and a right group, and each group gets one hand. When heap 10 is
    // gone, the next pick-up points at heap 5.
    if (eng::Node* left = firstPresent({10, 5, 2, 9, 6}, &n)) {
        eng::log("tag is %d", n);
        addHandTip(left, -150, {30, 30}, left->getName() + "_tip");
    }
    if (eng::Node* right = firstPresent({11, 1, 3, 4, 7, 8}, &n)) addHandTip(right, -150, {30, 30}, right->getName() + "_tip");
    const HintRow stains[] = {{60, {10, 100}}, {-150, {30, 30}}, {150, {30, 30}}};
    for (int k = 12; k <= 14; ++k)
        if (eng::Node* stain = getChildByName(numbered("besom", k)))
            addHandTip(stain, stains[k - 12].angle, stains[k - 12].offset, stain->getName() + "_tip");
}

void CleanUpFactory::showCleanerTip() {
    addHintRows("cleaner", {{60, {50, 50}}, {-60, {-50, 100}}, {60, {100, 100}}, {60, {50, 50}}, {-150, {-100, -50}}, {60, {150, 50}}});
}

void CleanUpFactory::showShovleTip() {
    addHintRows("shovel", {{60, {0, 0}}, {60, {0, 0}}, {60, {0, 0}}, {-150, {10, 10}}, {150, {0, 10}}});
}

// Shared by the spray and the rag, since both work on the same patches.
void CleanUpFactory::showRemoverTip() { addHintRows("remover", {{-150, {10, 50}}, {60, {-50, -40}}, {-150, {50, 40}}}); }

void CleanUpFactory::showWireTip() {
    if (!wallWire) return;
    eng::Sprite* hand = eng::Sprite::create(kTipHand);
    if (!hand) return;
    const eng::Size size = wallWire->getContentSize();
    // addHandTip cannot be used here: the wire's box is in the background's coordinates, while the
    // hand is added to the layer.
    hand->setPosition(getBackground()->convertToWorldSpace(wallWire->getPosition()) + eng::Vec2{size.width, size.height});
    hand->setName("wiretip");
    hand->setRotation(-150);
    addChild(hand, kTipZ);
    hand->runAction(eng::RepeatForever::create(tipPulse()));
}

void CleanUpFactory::showRagTip() {
    if (rag) addHandTip(rag, 150, {0, 0}, "ragtip");
}

void CleanUpFactory::showmoveTip() {
    eng::Node* toy = getChildByName("toy3");
    if (!toy) return;
    eng::Sprite* hand = eng::Sprite::create(kDemoHand);
    // Without the hand picture the toys still wake when the demonstration would have ended.
    if (!hand) hand = eng::Sprite::create();
    const eng::Rect box = toy->getBoundingBox();
    const eng::Vec2 start{box.maxX(), box.maxY()};
    hand->setPosition(start);
    hand->setRotation(-150);
    addChild(hand, kDemoZ);
    // Lambdas, because each use in the sequence below needs an action of its own.
    auto press = [] { return eng::Sequence::create({eng::ScaleTo::create(0.2, 0.8f), eng::ScaleTo::create(0.1, 1.0f)}); };
    auto carry = [this, start] {
        return eng::Sequence::create({eng::Delay::create(0.2), eng::MoveTo::create(0.3, toyBoxBack->getPosition()), eng::Delay::create(0.1),
                                      eng::MoveTo::create(0.2, start)});
    };
    // Two presses, two trips to the box and back, a pause and a shrink: 0.6 + 1.6 + 0.1 + 0.2 =
    // 2.5 s. Only the hand moves, and the toys wake when it is over.
    hand->runAction(eng::Sequence::create({press(), press(), carry(), carry(), eng::Delay::create(0.1),
                                           eng::Ease::create(eng::ScaleTo::create(0.2, 0), eng::Easing::BounceInOut),
                                           eng::Call::create([this] { showToyHandTip(); }), eng::RemoveSelf::create()}));
}

void CleanUpFactory::showToyHandTip() {
    for (int n = 1; n <= 5; ++n)
        if (auto* toy = eng::refCast<MoveItem>(getChildByName(numbered("toy", n)))) toy->setTouchEnable(true);
    // -179 still falls in the upper right case of addHandTip; -180 would not, and the hand would
    // change corners.
    addHintRows("toy", {{60, {0, 0}}, {-150, {0, 0}}, {60, {0, 0}}, {-179, {-20, 10}}, {60, {0, 10}}});
}

// Removes the hands instead of hiding them, so the next pick-up builds them anew for the pieces
// that are left. count must cover the highest number in use, or a hand would stay behind.
void CleanUpFactory::hideTips(const std::string& prefix, int count) {
    for (int n = 1; n <= count; ++n) removeTip(numbered(prefix, n) + "_tip");
}

void CleanUpFactory::hiddenBesomTip() { hideTips("besom", 14); }
void CleanUpFactory::hiddenCleanerTip() { hideTips("cleaner", 6); }
void CleanUpFactory::hiddenShovleTip() { hideTips("shovel", 5); }
void CleanUpFactory::hiddenRemoverTip() { hideTips("remover", 3); }
void CleanUpFactory::hiddenWireTip() { removeTip("wiretip"); }
