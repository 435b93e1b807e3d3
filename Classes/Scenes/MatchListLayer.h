#pragma once

#include <string>
#include <vector>

#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"

class MoveItem;
namespace eng {
class ScrollView;
class Sprite;
}  // namespace eng

// What one hunt screen puts in the shared pattern. Piece n shows piecePrefix + n + restingSuffix
// (heldSuffix while held, when it has one); its slot in the list shows slotPrefix + n + greySuffix
// and, once matched, the coloured slotPrefix + n + colouredSuffix on top.
struct MatchListSetup {
    const char* background;
    // Design points, piece n's at n - 1.
    std::vector<eng::Vec2> places;
    std::string piecePrefix, restingSuffix, heldSuffix;
    std::string slotPrefix, greySuffix, colouredSuffix;
    // Between two slots of the list, and how much shorter than the panel the list's view is.
    float slotGap;
    float viewInset;
    const char* prompt;
    bool promptWithReadyGo;
    // A right drop flies the piece into its slot as it shrinks (else it shrinks where it is).
    bool flyIntoSlot;
};

// The hunt both the candy factory and the shell beach open with: pieces fly from the centre to
// their places, a side panel slides in with a scrolling list of grey slots, and the player drags
// each piece onto its own slot (matched by name only). A held piece scrolls the list toward its
// slot and makes the slot pulse; a right drop colours the slot, a wrong one sends the piece home.
// All matched shows the good-job overlay once; Next is there from the start.
class MatchListLayer : public GameLayerBase, public MoveItemDelegate {
public:
    static constexpr int kPieceZOrder = 1;
    static constexpr int kPanelZOrder = 10;
    static constexpr int kHeldZOrder = 15;
    static constexpr int kOverlayZOrder = 50;

    // Percent of the list's scroll range (0 = top in view) for piece n of `count`, with r 0..10.
    static float scrollTarget(int n, int count, int r);

    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;

    int getMatchedCount() const { return matchedCount; }
    eng::ScrollView* getIconList() const { return iconList; }
    eng::Sprite* getIconPanel() const { return iconPanel; }
    // The slot of piece `name` in the list, or null.
    eng::Node* slotNamed(const std::string& name) const;
    // A slot's centre in scene space, as the drop and the pulse judge it.
    eng::Vec2 slotCentre(eng::Node* slot) const;

protected:
    explicit MatchListLayer(MatchListSetup matchSetup) : setup(std::move(matchSetup)) {}
    // False only when the scene base cannot be made.
    bool initWithSetup();
    void addAllThings();
    void addtheScrollView();
    void showTipLayer();

private:
    int pieceCount() const { return static_cast<int>(itemPlaces.size()); }
    std::string piecePicture(int n, const std::string& suffix) const;
    void pulseIfInPanel(int n);
    void rightDrop(MoveItem* piece, eng::Node* slot, eng::Vec2 centre, int n);
    void wrongDrop(MoveItem* piece, int n);
    void checkCompletion();

    MatchListSetup setup;
    int matchedCount = 0;
    bool overlayShown = false;
    eng::ScrollView* iconList = nullptr;
    eng::Sprite* iconPanel = nullptr;
    std::vector<eng::Vec2> itemPlaces;
};
