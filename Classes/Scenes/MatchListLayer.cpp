/*
 * Runs a drag-and-match hunt: numbered pieces fly from the centre to their places, and the player
 * drags them onto the slots of the same number in a scrolling side panel. initWithSetup fills
 * itemPlaces first, because its size is the piece count that the building loops and the completion
 * check use. The touch callbacks then take over: picking a piece up scrolls the list and may start
 * a pulse, and letting go ends in rightDrop or wrongDrop. Right drops raise matchedCount, which
 * checkCompletion compares with the piece count before it shows the closing overlay.
 */
#include "Scenes/MatchListLayer.h"

#include <cstdlib>

#include "Items/PromptLayer.h"
#include "Items/ShellBeachSucceed.h"
#include "Utils/MoveItem.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Log.h"
#include "base/Random.h"
#include "sprite/Sprite.h"
#include "ui/ScrollView.h"

using namespaceWK::WKVisibleRect;

namespace {
constexpr float kPanelInset = 15;
// Used twice: the panel starts this far left of its resting place and then moves right by the same
// amount, so it comes to rest kPanelInset from the left edge.
constexpr float kPanelSlide = 500;
constexpr float kListBottom = 15;
constexpr float kFirstSlotBottom = 10;
}  // namespace

// The random r varies how exactly the list lands on the slot. For n = 3 and r = 4 the result is 25
// * 2 * 0.6 = 30; for n = 8 of 10 and r = 4 it is 100 - 10 * 2 = 80. Piece 1 gives 0 for every r,
// and the last piece of a list longer than five gives 100.
float MatchListLayer::scrollTarget(int n, int count, int r) {
    if (n <= 5) return static_cast<float>(25.0 * (n - 1) * (1 - r / 10.0));
    return static_cast<float>(100 - 2.5 * r * (count - n));
}

bool MatchListLayer::initWithSetup() {
    if (!initWithBgFileName(setup.background, true)) return false;
    showNextButton();
    // Must come before the two add calls: pieceCount() is the size of itemPlaces, so with an empty
    // vector they would build no pieces and no slots.
    for (const eng::Vec2& place : setup.places) itemPlaces.push_back(place);
    addAllThings();
    addtheScrollView();
    return true;
}

std::string MatchListLayer::piecePicture(int n, const std::string& suffix) const {
    return setup.piecePrefix + convertIntToString(n) + suffix;
}

void MatchListLayer::addAllThings() {
    for (int n = 1; n <= pieceCount(); ++n) {
        // The name is the bare number; the touch callbacks turn it back into n and use it to find
        // the slot of the same name.
        MoveItem* piece = MoveItem::create(piecePicture(n, setup.restingSuffix), convertIntToString(n));
        if (!piece) continue;
        // Touch stays off until the fly-in ends, 1.3 seconds after the start, so a piece cannot be
        // dragged while MoveTo is still moving it.
        piece->setTouchEnable(false);
        piece->setTouchDelegate(this);
        piece->setPosition(WKVisibleRect::getCenterOfScene());
        const eng::Vec2& place = itemPlaces[static_cast<std::size_t>(n - 1)];
        // The start location is also the home that wrongDrop sends the piece back to.
        piece->setStartLocation(WKVisibleRect::getPosition(place.x, place.y, false, false, false));
        addChild(piece, kPieceZOrder);
        piece->runAction(eng::Sequence::create({
            eng::Delay::create(1.0),
            eng::MoveTo::create(0.3, piece->getStartLocation()),
            eng::Call::create([piece] { piece->setTouchEnable(true); }),
        }));
    }
}

void MatchListLayer::addtheScrollView() {
    iconPanel = eng::Sprite::create("ui/publish/option.png");
    // Without the panel iconList stays null as well, so a check of iconPanel also covers the list.
    if (!iconPanel) return;
    iconPanel->setAnchorPoint({0, 0.5f});
    iconPanel->setPosition({WKVisibleRect::getOriginalPoint().x + kPanelInset - kPanelSlide,
                            WKVisibleRect::getCenterOfScene().y});
    addChild(iconPanel, kPanelZOrder);
    const eng::Size panel = iconPanel->getContentSize();
    iconList = eng::ScrollView::create({panel.width, panel.height - setup.viewInset});
    iconList->setDirection(eng::ScrollView::Direction::Vertical);
    // Slot 1 ends at the top, the last at the bottom.
    float h0 = kFirstSlotBottom;
    // Runs from the last slot to the first because y grows upwards and h0 is the bottom edge of
    // the next slot. With two slots 100 high and a gap of 20, slot 2 is centred at 60, slot 1 at
    // 180, and h0 ends at 250, the height of the container. A slot without a picture takes no
    // room.
    for (int n = pieceCount(); n >= 1; --n) {
        eng::Sprite* slot = eng::Sprite::create(setup.slotPrefix + convertIntToString(n) + setup.greySuffix);
        if (!slot) continue;
        const float height = slot->getContentSize().height;
        slot->setPosition({panel.width / 2, h0 + height / 2});
        slot->setName(convertIntToString(n));
        iconList->addChild(slot);
        h0 += height + setup.slotGap;
    }
    iconList->setPosition({0, kListBottom});
    iconList->setInnerContainerSize({panel.width, h0});
    iconPanel->addChild(iconList);
    // Starting at the bottom lets the later scrollToTop run the whole list past the player.
    iconList->jumpToBottom();
    // The 1.3 second wait matches the pieces' fly-in, so the panel slides in once they have
    // landed; the list scroll and the prompt follow at 1.8 seconds.
    iconPanel->runAction(eng::Sequence::create({
        eng::Delay::create(1.3),
        eng::MoveBy::create(0.3, {kPanelSlide, 0}),
        eng::Delay::create(0.2),
        eng::Call::create([this] {
            iconList->scrollToTop(0.5);
            showTipLayer();
        }),
    }));
}

void MatchListLayer::showTipLayer() {
    if (PromptLayer* prompt = PromptLayer::createWithFile(setup.prompt, setup.promptWithReadyGo)) prompt->ShowInNode(this);
}

eng::Node* MatchListLayer::slotNamed(const std::string& name) const {
    return iconList ? iconList->getChildByName(name) : nullptr;
}

eng::Vec2 MatchListLayer::slotCentre(eng::Node* slot) const {
    // A slot's position is relative to the list's container, so the scroll offset and the list's
    // own bottom are added to reach panel space: y 180 with an offset of -50 and a bottom of 15
    // gives 145. The list sits at x 0, so x needs no correction.
    const eng::Vec2 inPanel = slot->getPosition() + eng::Vec2(0, iconList->getContainerOffset().y + iconList->getPosition().y);
    return iconPanel->convertToWorldSpace(inPanel);
}

void MatchListLayer::touchItembegan(MoveItem* item) {
    const int n = std::atoi(item->getName().c_str());
    if (!setup.heldSuffix.empty()) item->setTexture(piecePicture(n, setup.heldSuffix));
    // Lifts the piece above the panel, which would otherwise cover it while it is over the slots.
    item->setLocalZOrder(kHeldZOrder);
    if (!iconPanel) return;
    const int r = eng::Random::instance().rand() % 11;
    iconList->scrollToPercentVertical(scrollTarget(n, pieceCount(), r), 0.2);
    // Waits as long as the scroll takes, so that pulseIfInPanel judges the slot where the list has
    // come to rest.
    iconPanel->runAction(eng::Sequence::create({
        eng::Delay::create(0.2),
        eng::Call::create([this, n] { pulseIfInPanel(n); }),
    }));
}

// Only a slot the list has brought into the panel's height pulses; x is not looked at.
void MatchListLayer::pulseIfInPanel(int n) {
    eng::Node* slot = slotNamed(convertIntToString(n));
    if (!slot) return;
    const float y = slotCentre(slot).y;
    const eng::Rect panel = iconPanel->getBoundingBox();
    if (!(y > panel.minY() && y < panel.maxY())) return;
    // Repeats a 0.3 second beat with no end of its own; touchItemEnd is what stops it.
    slot->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(0.2, 1.2f),
        eng::ScaleTo::create(0.1, 1.0f),
    })));
}

// Steps that would leave the movable area are dropped, not clamped.
void MatchListLayer::touchItemMove(MoveItem* item, eng::Touch* touch) {
    const eng::Vec2 next = item->getPosition() + touch->getDelta();
    if (WKVisibleRect::getMovableRect().containsPoint(next)) item->setPosition(next);
}

void MatchListLayer::touchItemEnd(MoveItem* item) {
    const int n = std::atoi(item->getName().c_str());
    eng::Node* slot = slotNamed(item->getName());
    if (!slot) {
        wrongDrop(item, n);
        return;
    }
    // Taken before the stop action below is queued. Its 0.3 second wait is longer than the 0.2
    // seconds before a pulse starts, so even a quick tap whose pulse begins after the release has
    // it stopped.
    const eng::Vec2 centre = slotCentre(slot);
    eng::log("the realOringinal Point is %.2f, %.2f", centre.x, centre.y);
    // The pulse ends where it is: the slot keeps that scale.
    slot->runAction(eng::Sequence::create({
        eng::Delay::create(0.3),
        eng::Call::create([slot] { slot->stopAllActions(); }),
    }));
    // The slot need not be in view: a drop over its scrolled-away place counts.
    if (item->getBoundingBox().containsPoint(centre)) rightDrop(item, slot, centre, n);
    else wrongDrop(item, n);
}

void MatchListLayer::rightDrop(MoveItem* piece, eng::Node* slot, eng::Vec2 centre, int n) {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/puzzle_right.mp3");
    // Counted at once, while the completion check waits for the coloured slot to finish popping
    // in.
    ++matchedCount;
    piece->setTouchEnable(false);
    eng::IntervalAction* shrink = eng::ScaleTo::create(0.2, 0.0f);
    // Together runs the flight and the shrink over the same 0.2 seconds, so the piece vanishes as
    // it reaches the slot's centre.
    if (setup.flyIntoSlot) shrink = eng::Together::create({shrink, eng::MoveTo::create(0.2, centre)});
    piece->runAction(eng::Sequence::create({shrink, eng::RemoveSelf::create()}));
    eng::Sprite* coloured = eng::Sprite::create(setup.slotPrefix + convertIntToString(n) + setup.colouredSuffix);
    if (!coloured) {
        // With no coloured picture there is no pop to end in the check, so it is made here;
        // otherwise a last match would never bring up the overlay.
        checkCompletion();
        return;
    }
    const eng::Size& size = slot->getContentSize();
    // As a child of the slot, the picture is placed in the slot's own space, where half the size
    // is the centre, and it scrolls along with the slot.
    coloured->setPosition({size.width / 2, size.height / 2});
    coloured->setScale(0);
    slot->addChild(coloured);
    coloured->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.2, 1.1f),
        eng::ScaleTo::create(0.1, 1.0f),
        eng::Delay::create(0.1),
        eng::Call::create([this] { checkCompletion(); }),
    }));
}

void MatchListLayer::wrongDrop(MoveItem* piece, int n) {
    // The sound plays only when the piece's left edge is left of the panel's right edge; a piece
    // let go out in the scene returns silently.
    if (iconPanel && piece->getBoundingBox().minX() < iconPanel->getBoundingBox().maxX())
        SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/puzzle_wrong.mp3");
    // Off during the 0.3 second flight home, so a new drag cannot compete with the move.
    piece->setTouchEnable(false);
    piece->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, piece->getStartLocation()),
        eng::Call::create([this, piece, n] {
            if (!setup.heldSuffix.empty()) piece->setTexture(piecePicture(n, setup.restingSuffix));
            piece->setTouchEnable(true);
        }),
    }));
}

// Runs at the end of every right drop's pop; two drops close together both see the full count,
// so the flag keeps the overlay to one.
void MatchListLayer::checkCompletion() {
    if (matchedCount < pieceCount() || overlayShown) return;
    overlayShown = true;
    if (iconList) {
        iconList->setTouchEnabled(false);
        // Offset 0 puts the container's bottom at the bottom of the view, so the one second scroll
        // that follows passes the list from last slot to first.
        iconList->setContainerOffset({0, 0});
        iconList->scrollToTop(1.0);
    }
    if (ShellBeachSucceed* overlay = ShellBeachSucceed::create()) addChild(overlay, kOverlayZOrder);
}
