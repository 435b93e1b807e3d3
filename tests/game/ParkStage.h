#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SceneStage.h"
#include "Utils/SoundPlayer.h"
#include "director/Director.h"
#include "host/TreeDump.h"
#include "node/Scene.h"
#include "platform/UserDefaults.h"
#include "render/Renderer.h"

namespace park {

// The picnic park's hub and contest pictures at their art sizes, a fresh settings store and both
// sound switches on.
class ParkStage : public stage::SceneStage {
public:
    ParkStage() {
        addPicture({"7select_barbecue/bg.jpg", 64, 48, {120, 200, 255, 255}});
        for (int i = 1; i <= 4; ++i)
            addPicture({("7select_barbecue/model_" + std::to_string(i) + ".png").c_str(), 300, 450, {255, 110, 170, 255}});
        addPicture({"7select_barbecue/barbecue_1.png", 300, 300, {90, 95, 100, 255}});
        addPicture({"7select_barbecue/barbecue_2.png", 300, 300, {130, 140, 150, 255}});
        addPicture({"7select_barbecue/cook.png", 240, 260, {255, 240, 220, 255}});
        addPicture({"ui/publish/choose_activity.png", 600, 400, {255, 210, 60, 255}});
        reopenStore();
        SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
        if (!sound->isMusicOpen()) sound->switchMusic();
        if (!sound->isSoundOpen()) sound->switchSound();
    }
    ~ParkStage() {
        // Queued canvas drawing must not outlive the GL context.
        eng::Renderer::getInstance().execute();
        eng::UserDefaults::reopen();
    }

    // The eating figure of princess i, her plate, a brush of `brushSide` and a food picture
    // drawn by `food` (y from the top; 380 x 160 like the art).
    void addEatingFigure(int i, const std::function<eng::Color4B(int, int)>& food, int brushSide = 56) {
        const std::string n = std::to_string(i);
        // Only the normal face sizes the figure; the others stay small to write.
        for (const char* part : {"common", "close_eye", "eat_1", "eat_2", "eat_3"}) {
            const bool common = std::string(part) == "common";
            addPicture({("10eat_barbecue/model/" + n + "/model_" + n + "_" + part + ".png").c_str(), common ? 524 : 52,
                        common ? 680 : 68, {255, 110, 170, 255}});
        }
        addPicture({("ui/publish/model_" + n + ".png").c_str(), 50, 50, {255, 255, 255, 255}});
        addPicture({"10eat_barbecue/barbecue_1.png", 380, 160, {240, 240, 240, 255}});
        addPicture({"ui/pen_brush_5.png", brushSide, brushSide, {255, 255, 255, 255}});
        addPicture({"ui/10eat_barbecue/progress_bar_1.png", 260, 30, {250, 130, 170, 255}});
        addPicture({"ui/10eat_barbecue/progress_bar_2.png", 260, 30, {130, 40, 150, 255}});
        eng::RefPtr<eng::Image> picture = kit::makePicture(380, 160, food);
        picture->saveToFile((assets / "10eat_barbecue/barbecue_2.png").string(), false);
    }

    // As a restarted program reads it.
    void reopenStore() { eng::UserDefaults::reopen(settings / "defaults.plist"); }

    // The scene on screen, or the one a fade is bringing in.
    static eng::Scene* arriving() {
        eng::Director& director = eng::Director::instance();
        return director.isInTransition() ? director.getTransition()->getIncoming() : director.getRunningScene();
    }

    kit::TempDir settings;
};

// The class of the layer a scene holds; a stand-in screen answers with the screen it names.
inline std::string screenOf(eng::Scene* scene) {
    if (!scene || scene->getChildrenCount() != 1) return "";
    eng::Node* layer = scene->getChildren()[0];
    return layer->getName().empty() ? eng::TreeDump::className(*layer) : layer->getName();
}

// Where a tap lands on the middle of a node.
inline eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace park
