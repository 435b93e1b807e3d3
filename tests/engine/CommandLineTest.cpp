/*
 * Runs the command-line parser on short argument lists and checks the options it fills in or the
 * error it gives. The local parse() helper puts a program name in front, so the tests list only
 * the options. Accepted input is checked field by field, defaults included, and refused input by
 * the start of its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CommandLine.h"

namespace {

using eng::CommandLine;

bool parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
    // The parser takes the first entry as the program's name. The vector is passed by value, so
    // the caller's list stays as it was.
    args.insert(args.begin(), "princess-outing");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLine, ReadsEveryOptionAndKeepsDefaultsForTheRest) {
    CommandLine out;
    std::string error;
    ASSERT_TRUE(parse({"--assets", "a", "--data-dir", "d", "--size", "1920x1080", "--offscreen", "--frames", "30",
                       "--screenshot", "s.png"},
                      out, error))
        << error;
    EXPECT_EQ(out.assets, "a");
    EXPECT_EQ(out.dataDir, "d");
    EXPECT_EQ(out.width, 1920);
    EXPECT_EQ(out.height, 1080);
    EXPECT_TRUE(out.offscreen);
    EXPECT_EQ(out.frames, 30);
    EXPECT_EQ(out.screenshot, "s.png");
    EXPECT_FALSE(out.help);

    // A new object, so that nothing set by the first parse can pass for a default. --headless has
    // the same effect as --offscreen, and frames stays 0 when no count is given.
    CommandLine defaults;
    ASSERT_TRUE(parse({"--headless", "--replay", "r.replay"}, defaults, error)) << error;
    EXPECT_TRUE(defaults.offscreen);
    EXPECT_EQ(defaults.replay, "r.replay");
    EXPECT_EQ(defaults.width, 1024);
    EXPECT_EQ(defaults.height, 768);
    EXPECT_EQ(defaults.frames, 0);
}

TEST(CommandLine, AcceptsSizesAndFrameCountsAtTheirBounds) {
    struct Case {
        const char* size;
        int width, height;
    };
    // Both sides may run from 1 to 16384; the refusals below try 0 and 16385, just outside.
    for (const Case& c : {Case{"1x1", 1, 1}, Case{"16384x16384", 16384, 16384}, Case{"800x600", 800, 600}}) {
        CommandLine out;
        std::string error;
        EXPECT_TRUE(parse({"--size", c.size, "--frames", "1"}, out, error)) << c.size << ": " << error;
        EXPECT_EQ(out.width, c.width) << c.size;
        EXPECT_EQ(out.height, c.height) << c.size;
        EXPECT_EQ(out.frames, 1);
    }
}

TEST(CommandLine, RefusesBadInputNamingTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // Numbers have to match in full: signs, fractions, a trailing space or a third part are
    // refused, and so is 99999999999, which does not fit a 32-bit int. The last rows break rules
    // on content or combination. The .jpg row also passes --frames, so the file ending is the only
    // thing wrong with it.
    const Case cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"-h"}, "unknown option -h"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1024"}, "--size takes WxH"},
        {{"--size", "0x768"}, "--size takes WxH"},
        {{"--size", "-4x768"}, "--size takes WxH"},
        {{"--size", "1024x768x2"}, "--size takes WxH"},
        {{"--size", "1024x768 "}, "--size takes WxH"},
        {{"--size", "16385x768"}, "--size takes WxH"},
        {{"--size", "99999999999x768"}, "--size takes WxH"},
        {{"--frames", "0"}, "--frames takes a whole number"},
        {{"--frames", "2.5"}, "--frames takes a whole number"},
        {{"--frames", "+3"}, "--frames takes a whole number"},
        {{"--frames", "99999999999"}, "--frames takes a whole number"},
        {{"--frames", "3", "--screenshot", "shot.jpg"}, "--screenshot takes a file name ending in .png"},
        {{"--screenshot", "shot.png"}, "--screenshot needs --frames N"},
        {{"--frames", "3", "--replay", "r.replay"}, "--frames and --replay do not go together"},
    };
    for (const Case& c : cases) {
        CommandLine out;
        std::string error;
        EXPECT_FALSE(parse(c.args, out, error)) << c.message;
        // rfind with position 0 can match only at the very start, so this tests for a prefix and
        // leaves the rest of the message free.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
}

TEST(CommandLine, HelpWinsOverOptionsThatDoNotGoTogetherButNotOverUnknownOnes) {
    CommandLine out;
    std::string error;
    // A screenshot without --frames is refused on its own; with --help the same arguments pass.
    EXPECT_TRUE(parse({"--screenshot", "s.png", "--help"}, out, error)) << error;
    EXPECT_TRUE(out.help);
    CommandLine bad;
    // The unknown option comes after --help, so reading must go on past --help to the end of the
    // list.
    EXPECT_FALSE(parse({"--help", "--fast"}, bad, error));
}

}  // namespace
