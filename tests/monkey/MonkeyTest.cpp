/*
 * Checks the random replay generator by parsing its text with the real ReplayScript parser and
 * examining the resulting commands. The tests cover repeatability for a seed, the limits on
 * coordinates and playing time, the pairing of background and foreground, the dump numbering, and
 * the range of input kinds in a long run. Playing time is counted again from the parsed commands,
 * independently of the writer's own clock, so the frame costs here must agree with those in
 * Monkey.cpp.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "Monkey.h"
#include "host/ReplayScript.h"

namespace {

using eng::ReplayCommand;
using eng::ReplayScript;
using Kind = ReplayCommand::Kind;

ReplayScript parsed(const std::string& text) {
    ReplayScript script;
    std::string error;
    EXPECT_TRUE(ReplayScript::parse(text, "monkey.replay", script, error)) << error;
    return script;
}

// Game time as the player counts it: waits and drags, and a frame for each event.
double gameSeconds(const ReplayScript& script) {
    double seconds = 0;
    for (const ReplayCommand& c : script.commands()) {
        // A drag counts here for its own length and again below for two frames, as the writer
        // does: a 0.50 s drag is 0.533 s.
        if (c.kind == Kind::Wait || c.kind == Kind::Drag) seconds += c.seconds;
        if (c.kind == Kind::Tap || c.kind == Kind::Drag) seconds += 2.0 / 60;
        if (c.kind == Kind::Press || c.kind == Kind::Move || c.kind == Kind::Release || c.kind == Kind::Back ||
            c.kind == Kind::Tilt)
            seconds += 1.0 / 60;
    }
    return seconds;
}

bool inBox(eng::Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; }

TEST(Monkey, SameSeedGivesTheSameReplayAndAnotherSeedAnother) {
    EXPECT_EQ(monkey::randomReplay(7, 30), monkey::randomReplay(7, 30));
    EXPECT_NE(monkey::randomReplay(7, 30), monkey::randomReplay(8, 30));
}

TEST(Monkey, ReplayIsPlainInputInTheBoxForTheTimeAsked) {
    for (const double seconds : {1.0, 20.0, 120.0}) {
        const ReplayScript script = parsed(monkey::randomReplay(3, seconds));
        const double played = gameSeconds(script);
        EXPECT_GE(played, seconds);
        // The writer checks the time only between gestures, so it overruns by one gesture at most.
        // The longest is a trip away: 2 s in the background plus a 1.2 s pause, 3.2 s.
        EXPECT_LT(played, seconds + 3.5) << "one gesture too many";
        bool away = false;
        unsigned dumps = 0;
        for (const ReplayCommand& c : script.commands()) {
            EXPECT_TRUE(inBox(c.point) && inBox(c.end)) << "line " << c.line;
            EXPECT_NE(c.kind, Kind::Shot);
            EXPECT_NE(c.kind, Kind::Quit);
            if (c.kind == Kind::Background || c.kind == Kind::Foreground) {
                // Background is valid only in front and foreground only while away, so the two
                // must alternate.
                EXPECT_EQ(away, c.kind == Kind::Foreground) << "line " << c.line;
                away = c.kind == Kind::Background;
            }
            if (c.kind == Kind::Dump) {
                char name[32];
                std::snprintf(name, sizeof name, "monkey-%03u.txt", dumps++);
                EXPECT_EQ(c.file, name);
            }
        }
        EXPECT_FALSE(away) << "the game is left in the background";
        // The first wait already dumps, since the writer's threshold starts at 0 and then rises by
        // 2 s with each dump.
        EXPECT_GE(dumps, static_cast<unsigned>(played / 2));
    }
}

TEST(Monkey, LongReplayHasEveryKindOfInput) {
    const ReplayScript script = parsed(monkey::randomReplay(11, 120));
    std::set<Kind> kinds;
    for (const ReplayCommand& c : script.commands()) kinds.insert(c.kind);
    for (const Kind kind : {Kind::Wait, Kind::Tap, Kind::Press, Kind::Move, Kind::Release, Kind::Drag, Kind::Back,
                            Kind::Tilt, Kind::Background, Kind::Foreground, Kind::Dump})
        EXPECT_TRUE(kinds.count(kind)) << "kind " << static_cast<int>(kind);
}

}  // namespace
