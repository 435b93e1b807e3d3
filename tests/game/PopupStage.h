#pragma once

#include <cstdio>

#include "SceneStage.h"
#include "Scenes/GameLayerBase.h"

namespace stage {

// The overlays' pictures, small (layout reads their sizes, never assumes them), and a prompt card.
inline const Picture kPopupPictures[] = {
    {"ui/publish/ready.png", 32, 16, {255, 210, 60, 255}},
    {"ui/publish/go.png", 32, 16, {80, 200, 90, 255}},
    {"ui/publish/reset.png", 100, 100, {60, 140, 230, 255}},
    {"ui/11gold coast/well_dome_1.png", 200, 120, {90, 200, 255, 255}},
    {"ui/11gold coast/well_dome_2.png", 20, 20, {255, 210, 60, 255}},
    {"ui/13fishing/well_dome.png", 200, 120, {120, 220, 140, 255}},
    {"ui/publish/failed.png", 200, 120, {150, 160, 180, 255}},
    {"ui/publish/good_job.png", 50, 30, {255, 210, 60, 255}},
    {"cards/find.png", 70, 50, {250, 250, 230, 255}},
    {"ui/5maze/level_1.png", 60, 40, {120, 90, 230, 255}},
    {"ui/5maze/level_3.png", 60, 40, {230, 90, 120, 255}},
};

// A scene layer with Home and Next; its Next only counts presses.
class PopupScene : public GameLayerBase {
public:
    static PopupScene* create() {
        auto* layer = new PopupScene();
        layer->initWithBgFileName("bg/old.png", true);
        layer->showNextButton();
        layer->autorelease();
        return layer;
    }
    void nextClickEvent() override { ++nextClicks; }
    int nextClicks = 0;
};

// The scene stage with the overlays' pictures and a running PopupScene.
class PopupStage : public SceneStage {
public:
    PopupStage() {
        for (const Picture& picture : kPopupPictures) addPicture(picture);
        for (int n = 0; n < 17; ++n) {
            char path[32];
            std::snprintf(path, sizeof path, "qiuqiu/qiqiu_%d.png", n);
            addPicture({path, 36, 52, {255, 80, 80, 255}});
        }
        scene = PopupScene::create();
        show(scene);
    }

    PopupScene* scene = nullptr;
};

}  // namespace stage
