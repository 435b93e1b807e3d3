#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"
#include "math/Rect.h"

class ListDragGesture;
class MoveItem;
class Scribble;
namespace eng {
class ParticleSystem;
class Scene;
class ScrollView;
class Sprite;
class TouchEvent;
}  // namespace eng

// The factory cleaning: five tools dragged out of a side list clean their own dirt (broom heaps
// and stains, cleaner spots, shovel heaps, rust wiped by a rag after the spray), the wire tool
// opens the wire-repair box, and when every tool is ticked the toys go into a toy box.
class CleanUpFactory : public GameLayerBase, public MoveItemDelegate {
public:
    static constexpr int kNoTouch = -1;

    static CleanUpFactory* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    ~CleanUpFactory() override;
    bool init() override;
    void nextClickEvent() override;
    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;

    // What a dragged tool (a list copy, or the rag "remover_1") does, chosen by its name.
    void spriteMoveBegan(eng::Node* tool);
    void spriteMoveEvent(eng::Node* tool, eng::Vec2 delta);
    void spriteMoveEnd(eng::Node* tool);
    void checkneedShowBox();

    void showbesomTip();
    void showCleanerTip();
    void showShovleTip();
    void showRemoverTip();
    void showWireTip();
    void showRagTip();
    void showmoveTip();
    void showToyHandTip();
    void hiddenBesomTip();
    void hiddenCleanerTip();
    void hiddenShovleTip();
    void hiddenRemoverTip();
    void hiddenWireTip();
    void addHandTip(eng::Node* node, float angle, eng::Vec2 offset, const std::string& name);

    eng::ScrollView* getToolList() const { return toolList; }
    eng::Sprite* getToolPanel() const { return toolPanel; }
    eng::Sprite* getRag() const { return rag; }
    eng::Sprite* getWallWire() const { return wallWire; }
    eng::Sprite* getToyBoxFront() const { return toyBoxFront; }
    eng::Sprite* getToyBoxBack() const { return toyBoxBack; }
    const eng::Rect& getToolRect() const { return toolRect; }
    int getToolsDone() const { return toolsDone; }
    int getToysInBox() const { return toysInBox; }
    int getSprayMoves() const { return sprayMoves; }
    int getRemoved(const std::string& tool) const;
    eng::ParticleSystem* getSprayParticle() const { return sprayParticle; }

    // The scene's steps, callable one by one.
    void addToolScroll();
    void addToolIcon(const std::string& name, float& y);
    bool onToolIconTouchBegan(eng::Node* icon, eng::Touch* touch, eng::TouchEvent* event);
    void onToolIconTouchMoved(eng::Node* icon, eng::Touch* touch, eng::TouchEvent* event);
    void onToolIconTouchEnded(eng::Node* icon, eng::Touch* touch, eng::TouchEvent* event);
    void pullOut(eng::Node* icon);
    void dragCopy(const std::string& name, eng::Vec2 delta);
    void finishToolDrag(eng::Node* tool);
    void showToolPanel();
    void setToolPanelShown(bool shown);
    void tick(const std::string& tool);

    void addBesomThings();
    void addCleanerThings();
    void addShovleThings();
    void addremoverThings();
    void addBoxThings();
    eng::Sprite* addDirt(const std::string& prefix, int n, eng::Vec2 at, int z);
    void besomMoveCheck(eng::Node* tool);
    void cleanerMoveCheck(eng::Node* tool);
    void shovleMoveCheck(eng::Node* tool);
    void RemoverMoveCheck(eng::Node* rag, eng::Vec2 delta);
    void doBesom(int n);
    void doCleaner(int n);
    void doShovle(int n);
    void doRemover(int n, eng::Vec2 current, eng::Vec2 previous);
    void wearByScale(const std::string& name, int& removed);
    void wearByOpacity(const std::string& name, int step, int& removed);
    void removeDirt(eng::Node* item, int& removed);
    void removeTip(const std::string& name);
    void hideTips(const std::string& prefix, int count);
    void checkBesomFinished();
    void checkCleanerFinished();
    void checkShovleFinished();
    void checkRemoverFinished();
    void checkWireDrop(eng::Node* copy);
    void onPlugBoxDone();

    void showRagTool();
    void hiddenRag();
    bool onRagTouchBegan(eng::Touch* touch);
    void onRagTouchMoved(eng::Touch* touch);
    void onRagTouchEnded();

    struct HintRow {
        float angle;
        eng::Vec2 offset;
    };
    // Item k of the prefix, when present, gets row k's hand.
    void addHintRows(const std::string& prefix, const std::vector<HintRow>& rows);
    eng::Node* firstPresent(std::initializer_list<int> besoms, int* number) const;

    void putToyInBox(MoveItem* toy);
    void restoreToy(MoveItem* toy);
    void addToytoBox();
    void showFinishLayer(float dt);

private:
    CleanUpFactory();

    eng::Sprite* rag = nullptr;
    int toysInBox = 0;
    int toolsDone = 0;
    int sprayMoves = 0;
    std::unique_ptr<Scribble> rustScribble;
    eng::Sprite* wallWire = nullptr;
    eng::Sprite* toyBoxFront = nullptr;
    eng::Sprite* toyBoxBack = nullptr;
    int rustRemoved = 0;
    int shovelRemoved = 0;
    int cleanerRemoved = 0;
    int besomRemoved = 0;
    eng::Rect toolRect;
    eng::ScrollView* toolList = nullptr;
    eng::Sprite* toolPanel = nullptr;
    std::vector<std::string> toolNames;
    // The drag-out or scroll of the touch on a tool icon (it keeps the forwarded touch).
    std::unique_ptr<ListDragGesture> toolGesture;
    eng::ParticleSystem* sprayParticle = nullptr;
    // The one touch that holds a tool (an icon or the rag); others are refused meanwhile.
    int toolTouch = kNoTouch;
};
