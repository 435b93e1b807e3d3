/*
 * Runs a jigsaw in which icons from a scrolling list are dragged onto shadows. init() adds the
 * shadows, then the list with a touch listener for each icon. A touch passes through the three
 * onIconTouch methods, where the gesture object tells scrolling from pulling a piece out. On
 * release spriteMoveEnd() sends the dragged copy to its shadow or back to where it started. A hit
 * leads on to onPiecePlaced(), runAnimation() and checkFinished(). The piece number ties these
 * together, carried in the icon's name and in the shadow's tag.
 */
#include "Scenes/PuzlleLayer.h"

#include <cctype>

#include "Items/GameController.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Scenes/WaitingSteps.h"
#include "Utils/SoundPlayer.h"
#include "Utils/SpriteInScrollview.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/SetVisible.h"
#include "base/Autoreleased.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "ui/ScrollView.h"

using namespaceWK::WKVisibleRect;

namespace {

// Entry n - 1 belongs to piece n, in the coordinates that WKVisibleRect::getPosition() takes:
// piece 1 lies at 319.5, 265.
constexpr float kPlaces[PuzlleLayer::kPieces][2] = {
    {319.5f, 265}, {487, 166.5f}, {492.5f, 402}, {652, 253}, {862.5f, 387}, {894, 147.5f}, {788, 600.5f},
};
// Pieces 6 and 7 stay still once placed.
constexpr int kLastSwimmingPiece = 5;
constexpr int kPanelZOrder = 1;
constexpr int kPoleZOrder = 2;
constexpr int kListZOrder = 6;
constexpr int kPrincessZOrder = 10;

std::string pieceFile(int n, const char* suffix) { return "13fishing/puzzle/" + convertIntToString(n) + suffix; }

std::string swimFrame(int n, int frame) {
    return "13fishing/fishing/animation_" + convertIntToString(n) + "_" + convertIntToString(frame) + ".png";
}

// The first decimal digit in a name, 0 when there is none.
int pieceOf(const std::string& name) {
    // Only one digit is read, so "icon_3" gives 3 but "icon_12" would give 1; piece numbers must
    // stay below 10. The cast is needed because isdigit() is undefined for negative char values.
    for (char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    return 0;
}

void playEffect(const char* file) { SingleTon<SoundPlayer>::getInstance()->playCommonEffect(file); }

}  // namespace

PuzlleLayer* PuzlleLayer::create() {
    return eng::autoreleasedIfInit(new PuzlleLayer(), [](PuzlleLayer* jigsaw) { return jigsaw->init(); });
}

eng::Scene* PuzlleLayer::scene() { return sceneWith(create()); }

bool PuzlleLayer::init() {
    if (!initWithBgFileName("13fishing/bg.jpg", true)) return false;
    placedCount = 0;
    // The places are appended, so init() has to run only once for a layer; a second run would
    // leave fourteen entries.
    for (const auto& place : kPlaces) itemPlaces.emplace_back(place[0], place[1]);
    const std::string princess = "13fishing/model_" + convertIntToString(SingleTon<GameController>::getInstance()->getSelectModel()) + ".png";
    WaitingSteps::addPicture(this, princess.c_str(), {0.5f, 0.5f}, WKVisibleRect::getPosition(750, 684), kPrincessZOrder);
    WaitingSteps::addPicture(this, "13fishing/pole.png", {0.5f, 0.5f}, WKVisibleRect::getPosition(556.5f, 582), kPoleZOrder);
    addAllShaders();
    addScrollView();
    showNextButton();
    return true;
}

void PuzlleLayer::addAllShaders() {
    for (int n = 1; n <= kPieces; ++n) {
        const eng::Vec2& place = itemPlaces[static_cast<std::size_t>(n - 1)];
        eng::Sprite* shadow = WaitingSteps::addPicture(this, pieceFile(n, "_2.png").c_str(), {0.5f, 0.5f},
                                                       WKVisibleRect::getPosition(place.x, place.y), kPlaceZOrder);
        // spriteMoveEnd() and onPiecePlaced() find the shadow again by this tag, which is 103 for
        // piece 3.
        if (shadow) shadow->setTag(kPlaceTagBase + n);
    }
}

void PuzlleLayer::addScrollView() {
    panel = WaitingSteps::addPicture(this, "ui/publish/option.png", {0, 0.5f},
                                     {WKVisibleRect::getOriginalPoint().x + 30, WKVisibleRect::getCenterOfScene().y},
                                     kPanelZOrder);
    // Without the panel there is no list and no gesture object. No icon listener is registered
    // either, so touches do not reach the handlers that need them.
    if (!panel) return;
    const eng::Size panelSize = panel->getContentSize();
    iconList = eng::ScrollView::create({panelSize.width - 10, panelSize.height - 50});
    iconList->setDirection(eng::ScrollView::Direction::Vertical);
    // With the anchor respected and set to the middle, the position below is the list's centre,
    // which puts it over the panel's centre.
    iconList->setIgnoreAnchorPointForPosition(false);
    iconList->setAnchorPoint({0.5f, 0.5f});
    const eng::Rect box = panel->getBoundingBox();
    iconList->setPosition({box.midX(), box.midY()});
    addChild(iconList, kListZOrder);
    gesture = std::make_unique<ListDragGesture>(iconList);
    // Icon 7 at the bottom of the content, icon 1 at the top.
    float height = 20;
    // The icons are measured before any is added, since the content height is known only after the
    // last one. With icons 100 high, icon 7 is centred at 70 and icon 6 at 190, and the content
    // ends up 860 high.
    std::vector<std::pair<int, float>> rows;
    for (int n = kPieces; n >= 1; --n) {
        eng::Sprite* probe = eng::Sprite::create("13fishing/puzzle/icon/icon_" + convertIntToString(n) + ".png");
        // An icon whose picture fails to load counts as zero high but still takes its gap of 20;
        // addIcon() then leaves it out.
        const float iconHeight = probe ? probe->getContentSize().height : 0;
        rows.emplace_back(n, height + iconHeight / 2);
        height += iconHeight + 20;
    }
    iconList->setInnerContainerSize({panelSize.width - 10, height});
    for (auto [n, y] : rows) addIcon(n, y);
}

void PuzlleLayer::addIcon(int n, float y) {
    const std::string name = "icon_" + convertIntToString(n);
    eng::Sprite* icon = eng::Sprite::create("13fishing/puzzle/icon/" + name + ".png");
    if (!icon) return;
    icon->setName(name);
    icon->setPosition({panel->getContentSize().width / 2 - 5, y});
    iconList->addChild(icon);
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    // The handlers are shared by all icons, so each listener captures the icon it serves.
    listener->onBegan = [this, icon](eng::Touch* touch, eng::TouchEvent*) { return onIconTouchBegan(icon, touch); };
    listener->onMoved = [this, icon](eng::Touch* touch, eng::TouchEvent* event) { onIconTouchMoved(icon, touch, event); };
    listener->onEnded = [this, icon](eng::Touch* touch, eng::TouchEvent* event) { onIconTouchEnded(icon, touch, event); };
    // A cancelled touch must clear heldTouch too, or no later drag could begin. It is judged as a
    // normal drop.
    listener->onCancelled = listener->onEnded;
    getEventDispatcher()->addListenerWithNode(listener, icon);
}

// One drag at a time: a hidden icon (its piece is out, or just dropped) and a second finger
// while another icon is held start nothing.
bool PuzlleLayer::onIconTouchBegan(eng::Sprite* icon, eng::Touch* touch) {
    if (heldTouch >= 0 || !icon->isVisible() || !UiHelper::isPointInNode(icon, touch->getLocation())) return false;
    heldTouch = touch->getId();
    gesture->began(touch);
    return true;
}

void PuzlleLayer::onIconTouchMoved(eng::Sprite* icon, eng::Touch* touch, eng::TouchEvent* event) {
    if (touch->getId() != heldTouch) return;
    switch (gesture->moved(touch, event)) {
    case ListDragGesture::Step::PullOut:
        // The move that pulls the piece out also counts as its first drag step; otherwise the copy
        // would start one delta behind the finger.
        pullOut(icon);
        dragBy(touch->getDelta());
        break;
    case ListDragGesture::Step::Drag:
        dragBy(touch->getDelta());
        break;
    case ListDragGesture::Step::None:
        break;
    }
}

void PuzlleLayer::pullOut(eng::Sprite* icon) {
    // The icon is hidden, not removed: its listener still has to follow this touch, and
    // onIconTouchEnded() shows it again.
    icon->setVisible(false);
    dragCopy = SpriteInScrollview::createWithTexture(icon->getTexture());
    if (!dragCopy) return;
    // The icon's position is relative to the list's content, which may be scrolled. Going through
    // world coordinates gives the same spot in the layer, the copy's parent.
    const eng::Vec2 at = convertToNodeSpace(iconList->getInnerContainer()->convertToWorldSpace(icon->getPosition()));
    dragCopy->setPosition(at);
    dragCopy->setStartLocation(at);
    // spriteMoveEnd() has only the copy to go by and reads the piece number from this name.
    dragCopy->setName(icon->getName());
    addChild(dragCopy.get(), kCopyZOrder);
}

// A move that would leave the movable rectangle is ignored.
void PuzlleLayer::dragBy(const eng::Vec2& delta) {
    if (!dragCopy) return;
    // The copy moves by deltas and does not jump to the finger, so after an ignored step it can
    // stay offset from it.
    const eng::Vec2 next = dragCopy->getPosition() + delta;
    if (WKVisibleRect::getMovableRect().containsPoint(next)) dragCopy->setPosition(next);
}

void PuzlleLayer::onIconTouchEnded(eng::Sprite* icon, eng::Touch* touch, eng::TouchEvent* event) {
    if (touch->getId() != heldTouch) return;
    // Cleared before the mode is checked, so a touch that only scrolled the list also makes room
    // for the next one.
    heldTouch = -1;
    if (gesture->ended(touch, event) != ListDragGesture::Mode::PullOut) return;
    if (dragCopy) spriteMoveEnd(dragCopy.get());
    // This gives up only the layer's own reference. The copy is still a child of the layer while
    // the actions from spriteMoveEnd() play.
    dragCopy.reset();
    // The 0.3 s match the copy's flight of 0.2 and shrinking of 0.1, so the icon returns as the
    // copy vanishes. After a hit it comes back too, but black and without a listener.
    icon->runAction(eng::Sequence::create({eng::Delay::create(0.3), eng::SetVisible::show()}));
}

void PuzlleLayer::spriteMoveEnd(eng::Node* copy) {
    const int n = pieceOf(copy->getName());
    eng::Node* place = getChildByTag(kPlaceTagBase + n);
    if (!place) return;
    // Any overlap of the two boxes is a hit, however small. Only the piece's own shadow is tested,
    // so a drop on another piece's place counts as a miss unless the boxes also meet here.
    if (copy->getBoundingBox().intersects(place->getBoundingBox())) {
        playEffect("sound/puzzle_right.mp3");
        copy->runAction(eng::Sequence::create({
            eng::MoveTo::create(0.2, place->getPosition()),
            eng::ScaleTo::create(0.1, 0.0f),
            eng::Call::create([this, n] { onPiecePlaced(n); }),
            eng::RemoveSelf::create(),
        }));
        return;
    }
    // The list's right edge, not the panel's: a drop over the panel's rim is silent.
    if (copy->getBoundingBox().minX() < iconList->getBoundingBox().maxX()) playEffect("sound/puzzle_wrong.mp3");
    auto* piece = eng::refCast<SpriteInScrollview>(copy);
    // A node that is not a SpriteInScrollview has no start location, so it shrinks where it was
    // dropped.
    const eng::Vec2 home = piece ? piece->getStartLocation() : copy->getPosition();
    copy->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2, home),
        eng::ScaleTo::create(0.1, 0.0f),
        eng::RemoveSelf::create(),
    }));
}

void PuzlleLayer::onPiecePlaced(int n) {
    if (eng::Node* icon = iconList->getChildByName("icon_" + convertIntToString(n))) {
        icon->setColor(eng::Color3B::black());
        // Without its listener the icon cannot be pulled out again, which keeps one piece from
        // being counted twice.
        getEventDispatcher()->removeListenersForNode(icon);
    }
    auto* place = eng::refCast<eng::Sprite>(getChildByTag(kPlaceTagBase + n));
    if (!place) return;
    place->setTexture(pieceFile(n, "_1.png"));
    place->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.1, 1.1f),
        eng::ScaleTo::create(0.1, 1.0f),
        eng::Call::create([this, place] {
            // Both calls wait for the short swelling to end, so the final overlay cannot appear
            // before the last piece has settled.
            runAnimation(place);
            checkFinished();
        }),
    }));
}

void PuzlleLayer::runAnimation(eng::Sprite* place) {
    const int n = place->getTag() - kPlaceTagBase;
    if (n > kLastSwimmingPiece) return;
    // The pause grows with the piece number, so the pieces do not move in step: piece 1 waits 2.1
    // s and piece 5 waits 4.5 s. Each then shows its second frame for 0.5 s.
    place->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::Delay::create(1.5 + 0.6 * n),
        eng::Call::create([place, n] { place->setTexture(swimFrame(n, 2)); }),
        eng::Delay::create(0.5),
        eng::Call::create([place, n] { place->setTexture(swimFrame(n, 1)); }),
    })));
}

void PuzlleLayer::checkFinished() {
    // Every call counts one more piece, so it must be made exactly once for each: the sixth call
    // returns here and the seventh goes on.
    if (++placedCount < kPieces) return;
    if (ShellBeachSucceed* succeed = ShellBeachSucceed::create()) addChild(succeed, kSucceedZOrder);
}

void PuzlleLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoCatchFishLayer();
}
