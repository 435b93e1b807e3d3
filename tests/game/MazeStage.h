#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Items/GameController.h"
#include "Items/MazeSucceedLayer.h"
#include "SceneStage.h"
#include "Scenes/MazeGameLayer.h"
#include "Utils/Box2dPhysicSprite.h"
#include "Utils/b2BodySprite.h"
#include "director/Director.h"
#include "platform/FileUtils.h"

namespace maze {

// The maze on the generated asset tree, with a folder searched first in which a test may write
// its own level list and wall lists.
class MazeStage : public stage::SceneStage {
public:
    MazeStage() {
        eng::FileUtils::instance().setSearchPaths({assets.path().string(), PRINCESS_ASSETS});
        SingleTon<GameController>::getInstance()->setSelectModel(1);
    }

    MazeGameLayer* open(int level) {
        maze = MazeGameLayer::createWithLevel(level);
        if (maze) show(maze);
        return maze;
    }
    // Until the intro's card and banner have gone and the ball can be touched.
    void waitForPlay() {
        secondsUntil([&] { return overlays() == 0; }, 20);
    }
    int overlays() const {
        int n = 0;
        for (eng::Node* child : maze->getChildren()) n += child->getLocalZOrder() == kPopupZOrder;
        return n;
    }
    MazeSucceedLayer* panel() const {
        for (eng::Node* child : maze->getChildren())
            if (auto* found = eng::refCast<MazeSucceedLayer>(child)) return found;
        return nullptr;
    }
    eng::Vec2 ball() const { return maze->getModelSprite()->getPosition(); }

    // A level list whose level `level` is `keys` (plist key/value text), and a wall list for it
    // with the rectangles `walls` (x0, y0, x1, y1 in road points), both read before the shipped ones.
    void writeLevel(int level, const std::string& keys, const std::vector<std::array<float, 4>>& walls) {
        std::filesystem::create_directories(assets / "5maze_map");
        std::ofstream(assets / "5maze_map/mazeinfo.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>step" << level
            << "</key><dict>" << keys << "</dict></dict></plist>\n";
        std::ofstream list(assets / ("5maze_map/step" + std::to_string(level) + ".plist"));
        list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>bodies</key><dict>"
             << "<key>step" << level << "</key><dict><key>anchorpoint</key><string>{0,0}</string>"
             << "<key>fixtures</key><array><dict><key>density</key><real>0</real><key>friction</key><real>0.2</real>"
             << "<key>restitution</key><real>0</real><key>filter_categoryBits</key><integer>1</integer>"
             << "<key>filter_groupIndex</key><integer>0</integer><key>filter_maskBits</key><integer>65535</integer>"
             << "<key>isSensor</key><integer>0</integer><key>fixture_type</key><string>POLYGON</string>"
             << "<key>polygons</key><array>";
        for (const auto& w : walls) {
            list << "<array>";
            for (auto [x, y] : {std::pair{w[0], w[1]}, {w[2], w[1]}, {w[2], w[3]}, {w[0], w[3]}})
                list << "<string>{" << 2 * x << "," << 2 * y << "}</string>";
            list << "</array>";
        }
        list << "</array></dict></array></dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
             << "<key>ptm_ratio</key><real>32</real></dict></dict></plist>\n";
    }

    MazeGameLayer* maze = nullptr;
};

inline std::string key(const std::string& name, eng::Vec2 p) {
    return "<key>" + name + "</key><string>{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}</string>";
}

// A finger that drags the ball: it presses on the ball and moves at most `speed` points a frame
// towards each target, then holds until the ball has come to it.
class Finger {
public:
    Finger(MazeStage& stage, int id = 0, float speed = 6) : stage(stage), id(id), speed(speed) {}

    void press() {
        at = stage.ball();
        stage.engine.touchBegan(at, id);
        stage.engine.step();
    }
    void moveTo(eng::Vec2 target) {
        while (at != target) {
            eng::Vec2 d = target - at;
            float length = std::sqrt(d.x * d.x + d.y * d.y);
            at = length <= speed ? target : at + d * (speed / length);
            stage.engine.touchMoved(at, id);
            stage.engine.step();
            if (stage.maze->isLevelEnded()) return;
        }
        settle();
    }
    void settle(int most = 90) {
        for (int frame = 0; frame < most && !near(stage.ball(), at, 4) && !stage.maze->isLevelEnded(); ++frame)
            stage.engine.step();
    }
    void lift() {
        stage.engine.touchEnded(at, id);
        stage.engine.step();
    }
    static bool near(eng::Vec2 a, eng::Vec2 b, float within) {
        eng::Vec2 d = a - b;
        return d.x * d.x + d.y * d.y <= within * within;
    }

    MazeStage& stage;
    int id;
    float speed;
    eng::Vec2 at;
};

}  // namespace maze
