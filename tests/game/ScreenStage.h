#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SceneStage.h"
#include "WK_SystemFunction_Android.h"
#include "PlaceholderLayer.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "director/Director.h"
#include "host/TreeDump.h"
#include "kit/CapturedLog.h"
#include "node/Scene.h"
#include "platform/UserDefaults.h"
#include "ui/PushButton.h"

namespace screens {

struct Art {
    std::string path;
    int width, height;
};

// The pictures of the title, the princess choice, the processing page and the map. Widths that
// the layout reads are the art's ("more" wider than "sound", so the row's shared width shows);
// the rest are small to keep the stage quick. "{a..b}" numbers frames.
inline std::vector<Art> roadArt() {
    const Art patterns[] = {
        {"ui/logo_party.png", 400, 200},
        {"1home_page/bg.jpg", 64, 48},
        {"1home_page/animation_{1..4}.png", 100, 84},
        {"1home_page/logo.png", 120, 44},
        {"ui/publish/play.png", 200, 200},
        {"ui/publish/sound_on.png", 100, 100},
        {"ui/publish/sound_off.png", 100, 100},
        {"ui/publish/more.png", 140, 100},
        {"3choose_person/bg.jpg", 64, 48},
        {"3choose_person/model_{1..4}_normal.png", 257, 104},
        {"3choose_person/model_{1..4}_smile.png", 257, 104},
        {"3choose_person/model_{1..4}_close_eye.png", 257, 104},
        {"3choose_person/dog_{1..5}.png", 160, 120},
        {"2loading/bg.jpg", 64, 48},
        {"2loading/logo.png", 420, 200},
        {"2loading/animation_{1..3}.png", 60, 60},
        {"2loading/loading_{1..4}.png", 400, 80},
        {"4map/bg{1..2}.jpg", 256, 192},
        {"4map/forest.png", 170, 100},
        {"4map/picnic_park.png", 170, 100},
        {"4map/candy_factory.png", 170, 100},
        {"4map/gold_coast_{1..2}.png", 170, 100},
        {"4map/fish_lake_{1..4}.png", 170, 100},
        {"4map/shell_beach_{1..2}.png", 170, 100},
        {"4map/1_animation_{1..4}.png", 40, 56},
        {"4map/2_animation_{1..4}.png", 40, 56},
        {"4map/3_animation_{1..4}.png", 40, 56},
        {"4map/4_animation_{1..4}.png", 40, 56},
        {"5maze/flash_{0..8}.png", 40, 40},
    };
    std::vector<Art> art;
    for (const Art& pattern : patterns) {
        std::size_t open = pattern.path.find('{');
        if (open == std::string::npos) {
            art.push_back(pattern);
            continue;
        }
        std::size_t close = pattern.path.find('}', open);
        int first = std::stoi(pattern.path.substr(open + 1));
        int last = std::stoi(pattern.path.substr(pattern.path.find("..", open) + 2));
        for (int k = first; k <= last; ++k)
            art.push_back({pattern.path.substr(0, open) + std::to_string(k) + pattern.path.substr(close + 1),
                           pattern.width, pattern.height});
    }
    return art;
}

// Lays the engine out for a frame of this size as launch does.
inline void layOut(eng::Size frame) {
    eng::View& view = eng::Director::instance().getView();
    view.setFrameSize(frame);
    namespaceWK::WKVisibleRect::setupVisibleRect(frame, {1024, 768});
    view.setDesignResolution(namespaceWK::WKVisibleRect::getRealDesignSize());
}

// The framework's stage with the road's pictures (each a colour of its own), the maze's shipped
// level list (the map opens the maze), a fresh settings store with both sound switches on, the
// music of an area playing, as after a Home press, and an unbound bridge as a program starts with
// (its failure lines not yet written).
class ScreenStage : public stage::SceneStage {
public:
    ScreenStage() {
        layOut({1024, 768});
        std::uint8_t shade = 0;
        for (const Art& art : roadArt()) {
            shade = static_cast<std::uint8_t>(shade + 37);
            addPicture({art.path.c_str(), art.width, art.height, {shade, static_cast<std::uint8_t>(255 - shade), 120, 255}});
        }
        std::filesystem::create_directories(assets / "5maze_map");
        std::filesystem::copy_file(std::filesystem::path(PRINCESS_ASSETS) / "5maze_map/mazeinfo.plist",
                                   assets / "5maze_map/mazeinfo.plist");
        eng::UserDefaults::reopen(settings / "defaults.plist");
        SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
        if (!sound->isMusicOpen()) sound->switchMusic();
        if (!sound->isSoundOpen()) sound->switchSound();
        sound->playBackGroundMusic("sound/gamebg.mp3");
        audio->clear();
        SystemFunctionManager::destroy();
    }
    ~ScreenStage() {
        eng::UserDefaults::reopen();
        layOut({1024, 768});
    }

    // The scene on screen, or the one a fade is bringing in.
    static eng::Scene* arriving() {
        eng::Director& director = eng::Director::instance();
        return director.isInTransition() ? director.getTransition()->getIncoming() : director.getRunningScene();
    }

    kit::TempDir settings;
};

// The layer a scene holds, or null.
inline eng::Node* layerOf(eng::Scene* scene) {
    return scene && scene->getChildrenCount() == 1 ? scene->getChildren()[0] : nullptr;
}

// A screen's class name; a placeholder's stands for the screen it names.
inline std::string screenOf(eng::Scene* scene) {
    eng::Node* layer = layerOf(scene);
    if (!layer) return "";
    if (auto* placeholder = eng::refCast<PlaceholderLayer>(layer)) return placeholder->getScreenName();
    return eng::TreeDump::className(*layer);
}

// Requests that reached the Java side's bridge, read from its log ("showMoreGame", "doNewsBlast"...);
// the unbound bridge writes each line once per run, so this tells none from some.
inline long bridgeRequests(const kit::CapturedLog& log, const std::string& request) {
    return log.count("SystemFunctionManager::" + request + "() failed!");
}

// Where a tap lands on the middle of a node.
inline eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// A test of one screen: its stage (made anew by restage() for each case of a table), the screen's
// layer once a test's show() has opened it, and the screen's clock, at 0 when shown.
template <class Layer>
class ScreenTest : public ::testing::Test {
protected:
    void restage() {
        stage.reset();
        stage.emplace();
        now = 0;
    }
    // Takes the running scene's layer as the screen under test.
    void takeRunningScreen() {
        screen = eng::refCast<Layer>(layerOf(eng::Director::instance().getRunningScene()));
        ASSERT_NE(screen, nullptr);
    }
    // Lets the screen's clock reach `seconds`.
    void until(double seconds) {
        stage->engine.advance(seconds - now);
        now = seconds;
    }
    eng::PushButton* button(const char* name) const {
        return eng::refCast<eng::PushButton>(screen->getChildByName(name));
    }
    void press(const char* name) { stage->engine.tap(centreOf(button(name))); }

    std::optional<ScreenStage> stage{std::in_place};
    Layer* screen = nullptr;
    double now = 0;
};

}  // namespace screens
