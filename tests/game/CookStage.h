#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Items/GameController.h"
#include "SceneStage.h"
#include "director/Director.h"

namespace cook {

struct Art {
    std::string path;
    int width, height;
};

// The framework's stage plus the cook branch's pictures, written at the sizes a test names.
class CookStage : public stage::SceneStage {
public:
    void add(const std::vector<Art>& art) {
        std::uint8_t shade = 40;
        for (const Art& a : art) addPicture({a.path.c_str(), a.width, a.height, {shade, 120, 200, 255}}), shade += 7;
    }
    void write(const std::string& path, const std::string& text) {
        std::filesystem::path file = assets / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A short finite burst, untextured.
    void particles(const std::string& path, float seconds) {
        write(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>duration</key><real>" + std::to_string(seconds) + "</real>"
                    "<key>max_particles</key><integer>4</integer><key>life</key><real>0.2</real>"
                    "<key>emission_rate</key><real>20</real></dict></plist>\n");
    }
    // Presses Next and lets its bounce run out.
    void pressNext() {
        const float strip = SingleTon<GameController>::getInstance()->getBottomStripHeight();
        engine.tap({1024 - 65, 65 + strip});
        engine.advance(0.7);
    }
    bool leaving() const { return eng::Director::instance().isInTransition(); }
    // A drag in small steps from `from` by `by`, then the lift.
    void drag(eng::Vec2 from, eng::Vec2 by, int steps = 4) {
        engine.touchBegan(from);
        for (int i = 1; i <= steps; ++i) engine.touchMoved(from + by * (static_cast<float>(i) / steps));
        engine.touchEnded(from + by);
    }
};

}  // namespace cook
