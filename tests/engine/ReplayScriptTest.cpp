/*
 * Checks how replay text becomes a list of commands, and what is reported when it cannot.
 * ReplayScript::parse() works on text in memory and ReplayScript::load() on a file; both return
 * false and fill an error string that starts with the name they were given. The tests compare
 * whole messages, so any change of wording in the parser has to be repeated here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "host/ReplayScript.h"
#include "kit/TempDir.h"

namespace {

using eng::ReplayCommand;
using eng::ReplayScript;
using Kind = ReplayCommand::Kind;

TEST(ReplayScript, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    // The text mixes in a leading tab, a trailing comment and a carriage return before one line
    // end, none of which may reach a command's arguments.
    const char* text =
        "# a whole-line comment\n"
        "wait 1.5\n"
        "\n"
        "tap 512 384   # trailing comment\n"
        "press 1 2\n"
        "\tmove -3 4.25\n"
        "release 5 6\r\n"
        "drag 10 20 30 40 0.5\n"
        "back\n"
        "tilt 0.1 -1.5 0\n"
        "background\n"
        "foreground\n"
        "shot out/first.png\n"
        "dump tree.txt\n"
        "quit\n";
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(ReplayScript::parse(text, "demo.replay", script, error)) << error;
    const std::vector<ReplayCommand>& c = script.commands();
    const Kind kinds[] = {Kind::Wait, Kind::Tap, Kind::Press, Kind::Move, Kind::Release, Kind::Drag, Kind::Back,
                          Kind::Tilt, Kind::Background, Kind::Foreground, Kind::Shot, Kind::Dump, Kind::Quit};
    // The sizes must agree before the loop, which indexes both arrays by the same counter.
    ASSERT_EQ(c.size(), std::size(kinds));
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << "command " << i;

    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].point, eng::Vec2(512, 384));
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[3].point, eng::Vec2(-3, 4.25f));
    // This is the line that ends in a carriage return; left in place, it would make the last
    // number read as malformed.
    EXPECT_EQ(c[4].point, eng::Vec2(5, 6));
    EXPECT_EQ(c[5].point, eng::Vec2(10, 20));
    EXPECT_EQ(c[5].end, eng::Vec2(30, 40));
    EXPECT_EQ(c[5].seconds, 0.5);
    // An exact comparison with the double 0.1 holds only if the value was never narrowed to float
    // on the way.
    EXPECT_EQ(c[7].tilt[0], 0.1);
    EXPECT_EQ(c[7].tilt[1], -1.5);
    EXPECT_EQ(c[10].file, "out/first.png");
    EXPECT_EQ(c[11].file, "tree.txt");
}

TEST(ReplayScript, MalformedLineIsRejectedWithItsNumberAndNothingIsKept) {
    struct Row {
        const char* line;
        const char* error;
    };
    // Each bad line is placed second in the text, hence the 2 in each message. The rows cover
    // unknown and wrongly cased names, argument counts, text that is not wholly a number,
    // durations outside 0 to 3600 seconds, and the screenshot extension.
    const Row rows[] = {
        {"jump 1 2", "test.replay:2: unknown command 'jump'"},
        {"tap 1", "test.replay:2: 'tap' takes 2 argument(s)"},
        {"back now", "test.replay:2: 'back' takes 0 argument(s)"},
        {"tap 1 two", "test.replay:2: 'two' is not a number"},
        {"wait 1s", "test.replay:2: '1s' is not a number"},
        {"wait nan", "test.replay:2: 'nan' is not a number"},
        {"wait -1", "test.replay:2: a duration cannot be negative"},
        {"drag 0 0 1 1 -0.5", "test.replay:2: a duration cannot be negative"},
        {"wait 1e300", "test.replay:2: a duration cannot be longer than an hour"},
        {"drag 0 0 1 1 3600.5", "test.replay:2: a duration cannot be longer than an hour"},
        {"shot", "test.replay:2: 'shot' takes 1 argument(s)"},
        {"shot frame.jpg", "test.replay:2: a screenshot is a .png file"},
        {"TAP 1 2", "test.replay:2: unknown command 'TAP'"},
    };
    for (const Row& row : rows) {
        ReplayScript script;
        std::string error;
        // Fills the script with one known command, so the failed parse below has something to
        // spoil.
        ASSERT_TRUE(ReplayScript::parse("wait 1\n", "test.replay", script, error));
        EXPECT_FALSE(ReplayScript::parse(std::string("wait 2\n") + row.line + "\nquit\n", "test.replay", script, error));
        EXPECT_EQ(error, row.error) << row.line;
        ASSERT_EQ(script.commands().size(), 1u) << "a failed parse keeps the old script";
        // The bad text opens with a valid wait 2, so a parser that stored commands as it went
        // would also leave one command; only the value 1.0 tells the old script from the new.
        EXPECT_EQ(script.commands()[0].seconds, 1.0);
    }
}

TEST(ReplayScript, LoadNamesAMissingFile) {
    kit::TempDir dir;
    ReplayScript script;
    std::string error;
    std::string missing = (dir / "none.replay").string();
    EXPECT_FALSE(ReplayScript::load(missing, script, error));
    EXPECT_EQ(error, missing + ": cannot open the replay file");

    std::string path = (dir / "ok.replay").string();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before load() opens it.
    std::ofstream(path) << "wait 0.25\nbogus\n";
    EXPECT_FALSE(ReplayScript::load(path, script, error));
    EXPECT_EQ(error, path + ":2: unknown command 'bogus'");

    // A folder, a device that never ends, and a file past the size cap are refused before reading.
    std::string huge = (dir / "huge.replay").string();
    std::ofstream(huge).put('#');
    // Stretches the one-byte file to 16,777,217 bytes, one past the 16 MiB limit, without writing
    // them all out.
    std::filesystem::resize_file(huge, (16u << 20) + 1);
    const std::pair<std::string, const char*> refused[] = {
        {dir.path().string(), ": a replay must be a regular file"},
        {"/dev/zero", ": a replay must be a regular file"},
        {huge, ": a replay file cannot be larger than 16 MiB"},
    };
    for (const auto& [file, reason] : refused) {
        EXPECT_FALSE(ReplayScript::load(file, script, error)) << file;
        EXPECT_EQ(error, file + reason);
    }
}

}  // namespace
