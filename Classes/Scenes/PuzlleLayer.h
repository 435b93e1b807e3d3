#pragma once

#include <memory>
#include <vector>

#include "Scenes/GameLayerBase.h"
#include "Utils/ListDragGesture.h"
#include "base/RefPtr.h"

class SpriteInScrollview;
namespace eng {
class Scene;
class ScrollView;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The fish lake's jigsaw: seven empty places on the lake and a side panel whose list holds the
// seven pieces. A piece pulled out of the list to the right and dropped on its place fills it
// (five of them then swim for ever); the seventh brings the good-job overlay. One drag at a time.
class PuzlleLayer : public GameLayerBase {
public:
    static constexpr int kPieces = 7;
    static constexpr int kPlaceTagBase = 100;
    static constexpr int kPlaceZOrder = 5;
    static constexpr int kCopyZOrder = 20;
    static constexpr int kSucceedZOrder = 90;

    static PuzlleLayer* create();
    // Null when the jigsaw cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void nextClickEvent() override;

    void addAllShaders();
    void addScrollView();
    // Judges a dropped copy: on its own place it is placed, anywhere else it flies back.
    void spriteMoveEnd(eng::Node* copy);
    void runAnimation(eng::Sprite* place);
    void checkFinished();

    bool onIconTouchBegan(eng::Sprite* icon, eng::Touch* touch);
    void onIconTouchMoved(eng::Sprite* icon, eng::Touch* touch, eng::TouchEvent* event);
    void onIconTouchEnded(eng::Sprite* icon, eng::Touch* touch, eng::TouchEvent* event);

    int getPlacedCount() const { return placedCount; }
    eng::ScrollView* getIconList() const { return iconList; }
    eng::Sprite* getPanel() const { return panel; }
    const std::vector<eng::Vec2>& getItemPlaces() const { return itemPlaces; }
    // The piece being dragged, or null.
    SpriteInScrollview* getDragCopy() const { return dragCopy.get(); }

private:
    PuzlleLayer() = default;
    void addIcon(int n, float y);
    void pullOut(eng::Sprite* icon);
    void dragBy(const eng::Vec2& delta);
    void onPiecePlaced(int n);

    int placedCount = 0;
    eng::ScrollView* iconList = nullptr;
    std::vector<eng::Vec2> itemPlaces;
    eng::Sprite* panel = nullptr;
    std::unique_ptr<ListDragGesture> gesture;
    // The one touch on an icon the layer follows, and the copy it drags.
    int heldTouch = -1;
    eng::RefPtr<SpriteInScrollview> dragCopy;
};
