/*
 * Checks how the plist text of one level turns into a MazeLevelData, and which input gives a
 * shorter list, a default value or no level at all. The fixture wraps each test's keys in a small
 * level list, writes it to a temporary folder and loads it from there. Tests of faulty input also
 * capture the log, since its lines tell which key, level or file was at fault. The last test loads
 * the real level list from the assets instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Items/MazeLevelData.h"
#include "kit/CapturedLog.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"

namespace {

// A level list with one level "step2" holding `keys` (plist key/value text) after its three points.
std::string levelList(const std::string& keys) {
    // The string entry beside step2 stands for a neighbour that is no level. `keys` goes in as it
    // is, so it must be well-formed plist text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>other</key><string>x</string><key>step2</key><dict>"
           "<key>modelPos</key><string>{10,20}</string><key>dogPos</key><string>{30,40}</string>"
           "<key>footSprintPos</key><string>{50,60}</string>" + keys + "</dict></dict></plist>\n";
}

// The text is not checked or formatted, which lets a test pass something that is no point, such as
// "apple".
std::string point(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

class MazeLevelDataTest : public ::testing::Test {
protected:
    // Each call overwrites the same file, so a test may load several lists in turn. The unnamed
    // stream closes at the end of its statement, which puts the text on disk before load reads it.
    // Level 2 matches the step2 that levelList writes; another number asks for a level that is not
    // there.
    std::optional<MazeLevelData> load(const std::string& keys, int level = 2) {
        const std::string path = (dir.path() / "mazeinfo.plist").string();
        std::ofstream(path) << levelList(keys);
        return MazeLevelData::load(path, level);
    }
    kit::TempDir dir;
};

struct ListCase {
    const char* name;
    std::string keys;
    size_t apples, monsters;
};

TEST_F(MazeLevelDataTest, ListsEndAtTheMarkerOrAtTheirLimit) {
    // Holds six apples on purpose: the sixth lies past the limit of five and must be dropped.
    // Monsters have a limit of two, tested in the same way with a third one.
    const std::string five = point("apple1Pos", "{1,1}") + point("apple2Pos", "{2,2}") + point("apple3Pos", "{3,3}") +
                             point("apple4Pos", "{4,4}") + point("apple5Pos", "{5,5}") + point("apple6Pos", "{6,6}");
    const ListCase cases[] = {
        {"marker at apple 1", point("apple1Pos", "{-1,-1}") + point("apple2Pos", "{2,2}") + point("monster1Pos", "{-1,-1}"), 0, 0},
        {"marker at apple 3, apple 4 present",
         point("apple1Pos", "{1,1}") + point("apple2Pos", "{2,2}") + point("apple3Pos", "{-1,-1}") +
             point("apple4Pos", "{4,4}") + point("monster1Pos", "{7,7}") + point("monster2Pos", "{-1,-1}"),
         2, 1},
        {"five apples, no marker", five + point("monster1Pos", "{-1,-1}") + point("monster2Pos", "{8,8}"), 5, 0},
        {"two monsters, no marker",
         point("apple1Pos", "{-1,-1}") + point("monster1Pos", "{7,7}") + point("monster2Pos", "{8,8}") +
             point("monster3Pos", "{9,9}"),
         0, 2},
    };
    for (const ListCase& c : cases) {
        auto data = load(c.keys);
        ASSERT_TRUE(data) << c.name;
        EXPECT_EQ(data->applePositions.size(), c.apples) << c.name;
        EXPECT_EQ(data->monsterPositions.size(), c.monsters) << c.name;
    }
    // With both lists full and no marker, the values show that the first entries are the ones
    // kept: the last apple is {5,5} and not {6,6}.
    auto data = load(five + point("monster1Pos", "{7,7}") + point("monster2Pos", "{8,8}"));
    EXPECT_EQ(data->applePositions.back(), eng::Vec2(5, 5));
    EXPECT_EQ(data->monsterPositions, (std::vector<eng::Vec2>{{7, 7}, {8, 8}}));
}

TEST_F(MazeLevelDataTest, HasBg2IsReadAsText) {
    // A missing key, empty text, "false" and "0" all mean no, and a plist boolean gives the same
    // answer as its word. Other text such as "yes" means yes.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"<key>hasBg2</key><string>false</string>", false},
        {"<key>hasBg2</key><string>0</string>", false},
        {"<key>hasBg2</key><string></string>", false},
        {"<key>hasBg2</key><false/>", false},
        {"<key>hasBg2</key><true/>", true},
        {"<key>hasBg2</key><string>yes</string>", true},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(load(keys + point("apple1Pos", "{-1,-1}") + point("monster1Pos", "{-1,-1}"))->hasBg2, expected) << keys;
}

TEST_F(MazeLevelDataTest, PointsAreReadAndAnUnparsablePointIsTheOrigin) {
    // An unreadable first point becomes (0, 0) and stays in the list as an apple. Only {-1,-1}
    // ends the list, so one apple is expected here.
    auto data = load(point("apple1Pos", "apple") + point("apple2Pos", "{-1,-1}") + point("monster1Pos", "{-1,-1}"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->modelPos, eng::Vec2(10, 20));
    EXPECT_EQ(data->dogPos, eng::Vec2(30, 40));
    EXPECT_EQ(data->footSprintPos, eng::Vec2(50, 60));
    EXPECT_EQ(data->applePositions, std::vector<eng::Vec2>{eng::Vec2(0, 0)});
}

TEST_F(MazeLevelDataTest, AKeyMissingBeforeTheMarkerEndsItsListWithALogLine) {
    kit::CapturedLog log;
    // The numbering has a gap at apple2, so apple3 is never reached and one apple remains. The
    // monsters lack their first key, which leaves that list empty although monster2 is present.
    // Unlike a missing required point, neither gap makes the load fail.
    auto data = load(point("apple1Pos", "{1,1}") + point("apple3Pos", "{3,3}") + point("monster2Pos", "{8,8}"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->applePositions.size(), 1u);
    EXPECT_TRUE(data->monsterPositions.empty());
    EXPECT_EQ(log.count("no \"apple2Pos\" before the end marker"), 1);
    EXPECT_EQ(log.count("no \"monster1Pos\" before the end marker"), 1);
}

TEST_F(MazeLevelDataTest, AMissingLevelOrRequiredPointGivesNoLevelNamingTheFile) {
    kit::CapturedLog log;
    // The list holds only step2, so asking for level 3 finds the file but not the level. The next
    // case has no file at all and logs a different line.
    EXPECT_FALSE(load("", 3));
    EXPECT_EQ(log.count("mazeinfo.plist step3: no such level"), 1);
    EXPECT_FALSE(MazeLevelData::load((dir.path() / "none.plist").string(), 1));
    EXPECT_EQ(log.count("none.plist: plist file empty or not existing"), 1);

    // Written by hand because levelList puts in all three required points. This one leaves out
    // dogPos, and the log has to name that key together with the file and the step.
    const std::string path = (dir.path() / "short.plist").string();
    std::ofstream(path) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>step1</key><dict>"
                           "<key>modelPos</key><string>{1,2}</string><key>footSprintPos</key><string>{1,2}</string>"
                           "</dict></dict></plist>";
    EXPECT_FALSE(MazeLevelData::load(path, 1));
    EXPECT_EQ(log.count("short.plist step1: \"dogPos\" is missing"), 1);
}

// The shipped list: six levels, every point on its 1024 x 768 road picture.
TEST(MazeShippedLevels, SixLevelsLoadWithEveryPointOnTheRoad) {
    // FileUtils is one instance shared by the whole program, so the search paths are kept here and
    // put back after the loop for the tests that follow.
    std::vector<std::string> saved = eng::FileUtils::instance().searchPaths();
    eng::FileUtils::instance().setSearchPaths({PRINCESS_ASSETS});
    // The edges count as inside. An end marker of (-1, -1) would fall outside, so this check also
    // shows that no marker got into a list as a point.
    auto inside = [](eng::Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; };
    for (int level = 1; level <= 6; ++level) {
        auto data = MazeLevelData::load(MazeLevelData::kLevelList, level);
        ASSERT_TRUE(data) << level;
        std::vector<eng::Vec2> points{data->modelPos, data->dogPos, data->footSprintPos};
        points.insert(points.end(), data->applePositions.begin(), data->applePositions.end());
        points.insert(points.end(), data->monsterPositions.begin(), data->monsterPositions.end());
        for (eng::Vec2 p : points) EXPECT_TRUE(inside(p)) << "level " << level << " (" << p.x << ", " << p.y << ")";
        // Integer division gives the expected count: levels 1 and 2 have no dinosaur, 3 and 4 have
        // one, and 5 and 6 have two.
        EXPECT_EQ(data->monsterPositions.size(), static_cast<size_t>((level - 1) / 2)) << level;
    }
    eng::FileUtils::instance().setSearchPaths(saved);
}

}  // namespace
