/*
 * Turns one "step<n>" entry of a property list into a MazeLevelData. load parses the file and
 * hands the result to read, which checks the entry and its required points before filling anything
 * in; readList collects the numbered apple and monster points. A missing required part gives no
 * level at all, while a short list only gives fewer points.
 */
#include "Items/MazeLevelData.h"

#include "base/Log.h"
#include "platform/PlistReader.h"

namespace {

// Compared exactly, so (-1, -1) cannot serve as a real position in a list.
const eng::Vec2 kEndMarker{-1, -1};

// The points "<prefix>1Pos".."<prefix><most>Pos" up to the end marker. A key missing before the
// marker ends the list too, with a log line.
std::vector<eng::Vec2> readList(const eng::PlistValue& level, const char* prefix, int most, const std::string& where) {
    std::vector<eng::Vec2> points;
    for (int i = 1; i <= most; ++i) {
        // Numbering starts at 1: "apple1Pos", "apple2Pos" and so on. A list that fills all its
        // places needs no end marker.
        const std::string key = prefix + std::to_string(i) + "Pos";
        const eng::PlistValue& value = level[key];
        if (value.isNone()) {
            eng::log("%s: no \"%s\" before the end marker; the list ends there", where.c_str(), key.c_str());
            break;
        }
        eng::Vec2 point = value.asPoint();
        if (point == kEndMarker) break;
        points.push_back(point);
    }
    return points;
}

}  // namespace

std::optional<MazeLevelData> MazeLevelData::load(const std::string& file, int level) {
    eng::PlistValue list = eng::PlistReader::readFile(file);
    if (list.asDict().empty()) {
        ENG_REPORT(false, "%s: plist file empty or not existing", file.c_str());
        return std::nullopt;
    }
    return read(list, level, file);
}

// Works on a list that is already parsed; the file name serves only the log messages.
std::optional<MazeLevelData> MazeLevelData::read(const eng::PlistValue& list, int level, const std::string& file) {
    const std::string where = file + " step" + std::to_string(level);
    const eng::PlistValue& entry = list["step" + std::to_string(level)];
    if (entry.asDict().empty()) {
        ENG_REPORT(false, "%s: no such level", where.c_str());
        return std::nullopt;
    }
    // hasBg2 and the two lists are not checked here, so they cannot reject a level.
    for (const char* key : {"modelPos", "dogPos", "footSprintPos"})
        if (entry[key].isNone()) {
            ENG_REPORT(false, "%s: \"%s\" is missing", where.c_str(), key);
            return std::nullopt;
        }
    MazeLevelData data;
    data.modelPos = entry["modelPos"].asPoint();
    data.hasBg2 = entry["hasBg2"].asBool();
    data.dogPos = entry["dogPos"].asPoint();
    data.footSprintPos = entry["footSprintPos"].asPoint();
    data.applePositions = readList(entry, "apple", kMaxApples, where);
    data.monsterPositions = readList(entry, "monster", kMaxMonsters, where);
    return data;
}
