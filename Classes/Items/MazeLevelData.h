#pragma once

#include <optional>
#include <string>
#include <vector>

#include "math/Vec2.h"

namespace eng {
class PlistValue;
}

// One maze level as the level list gives it; every point is in the road picture's own space
// (origin at its lower-left corner).
struct MazeLevelData {
    static constexpr const char* kLevelList = "5maze_map/mazeinfo.plist";
    static constexpr int kMaxApples = 5;
    static constexpr int kMaxMonsters = 2;

    eng::Vec2 modelPos;
    eng::Vec2 dogPos;
    std::vector<eng::Vec2> applePositions;
    std::vector<eng::Vec2> monsterPositions;
    eng::Vec2 footSprintPos;
    bool hasBg2 = false;

    // Level `level` of the list `file`; nothing (logged, naming the file) when the list, the
    // level or one of its three required points is missing.
    static std::optional<MazeLevelData> load(const std::string& file, int level);
    static std::optional<MazeLevelData> read(const eng::PlistValue& list, int level, const std::string& file);
};
