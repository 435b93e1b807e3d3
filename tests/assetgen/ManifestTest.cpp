/*
 * Feeds single manifest lines to the parser and checks the entries they become, without touching
 * any file. Each case starts with an empty Manifest, passes text and a source label to parseLine,
 * and reads the result from entries(). A line may add several entries, one or none, and a
 * malformed one must throw an error that carries the label.
 */
#include "Manifest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using assetgen::Manifest;

// The first group is the outer loop and the last changes fastest, so two groups of two give four
// entries. $1 and $2 stand for the chosen values, while variant and frame are their zero-based
// positions: model_2_normal has variant 1 and frame 0.
TEST(Manifest, ExpandsGroupsAndSubstitutesTheirValues) {
    Manifest m;
    m.parseLine("picture 3choose_person/model_{1..2}_{normal,smile}.png face=$2 label=\"princess $1\"", "t:1");
    const auto& e = m.entries();
    // Must stop on a wrong count, as the loop below uses the same index for the four-row table.
    ASSERT_EQ(e.size(), 4u);
    const struct {
        const char* path;
        const char* face;
        const char* label;
        int variant, frame;
    } expected[] = {
        {"3choose_person/model_1_normal.png", "normal", "princess 1", 0, 0},
        {"3choose_person/model_1_smile.png", "smile", "princess 1", 0, 1},
        {"3choose_person/model_2_normal.png", "normal", "princess 2", 1, 0},
        {"3choose_person/model_2_smile.png", "smile", "princess 2", 1, 1},
    };
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].path, expected[i].path);
        EXPECT_EQ(e[i].get("face"), expected[i].face);
        EXPECT_EQ(e[i].get("label"), expected[i].label);
        EXPECT_EQ(e[i].variant, expected[i].variant);
        EXPECT_EQ(e[i].frame, expected[i].frame);
        EXPECT_EQ(e[i].kind, "picture");
    }
}

TEST(Manifest, QuotesHoldSpacesAndHashesInValuesAreColours) {
    Manifest m;
    m.parseLine("sound \"sound/studio basic/home.mp3\" kind=click fill=#ff0000  # a comment", "t:1");
    m.parseLine("   # only a comment", "t:2");
    m.parseLine("", "t:3");
    ASSERT_EQ(m.entries().size(), 1u);
    const auto& e = m.entries().front();
    EXPECT_EQ(e.path, "sound/studio basic/home.mp3");
    EXPECT_EQ(e.get("fill"), "#ff0000");
    // Just kind and fill: the words after the second # were not read as keys.
    EXPECT_EQ(e.keys.size(), 2u);
}

// The upper end is the largest 32-bit int, where a plain counter would overflow before it could
// pass the limit.
TEST(Manifest, ARangeAtTheTopOfTheIntegersEnds) {
    Manifest m;
    m.parseLine("picture a_{2147483646..2147483647}.png", "file.txt:1");
    ASSERT_EQ(m.entries().size(), 2u);
    EXPECT_EQ(m.entries().back().path, "a_2147483647.png");
}

// Besides broken syntax this covers size limits: 1001 values in one group, 1000 * 11 = 11000
// combinations from two, and a range of 2^32 values, a count that doesn't fit in 32 bits.
TEST(Manifest, MalformedLinesNameTheirSource) {
    for (const char* line : {"picture", "picture a.png size", "picture \"a.png", "picture a_{3..1}.png",
                             "picture a_{1..x}.png", "picture a_{1.png", "picture a_{1..1001}.png",
                             "picture a_{1..1000}_{1..11}.png", "picture a_{-2147483648..2147483647}.png"}) {
        Manifest m;
        try {
            m.parseLine(line, "file.txt:7");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("file.txt:7"), std::string::npos) << line;
        }
    }
}

}  // namespace
