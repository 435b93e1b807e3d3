/*
 * Checks the property-list reader and writer and the text conversions for points and rectangles.
 * XML goes in through PlistReader::parse, whose result tests false on refused input, or through
 * readFile, which falls back to an empty dictionary. The PlistValue tree that comes out is read
 * with kind() and the converting accessors. The last test writes a tree and parses it back. The
 * nesting test also uses the process-wide AssetFailures list and clears it on both sides of its
 * check.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/TempDir.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "platform/PlistWriter.h"
#include "platform/TextConversions.h"

namespace {

using eng::PlistReader;
using eng::PlistValue;
using Kind = eng::PlistValue::Kind;

// The outer keys stand in the order zeta, levels, alpha, so a reader that kept document order
// would fail the ordering check. The number 16 appears once as integer and once as real, which
// separates the stored kind from the value read.
const char* kLevels = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>zeta</key><string>last</string>
  <key>levels</key>
  <array>
    <dict>
      <key>start</key><string>{ 120, 340.5 }</string>
      <key>count</key><integer>16</integer>
      <key>speed</key><real>16.0</real>
      <key>open</key><true/>
      <key>hidden</key><false/>
    </dict>
    <string>second</string>
  </array>
  <key>alpha</key><string>first</string>
</dict>
</plist>)";

TEST(Plist, ParsesNestedValuesWithDictionariesOrderedByKey) {
    auto root = PlistReader::parse(kLevels);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->kind(), Kind::Dict);
    std::vector<std::string> keys;
    for (const auto& [key, value] : root->asDict()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "levels", "zeta"}));

    const auto& levels = (*root)["levels"].asArray();
    ASSERT_EQ(levels.size(), 2u);
    const auto& level = levels[0];
    EXPECT_EQ(level["start"].asPoint(), eng::Vec2(120, 340.5f));
    EXPECT_EQ(level["count"].kind(), Kind::Integer);
    EXPECT_EQ(level["speed"].kind(), Kind::Real);
    // The two entries differ in kind, yet both convert to the same int, so callers need not know
    // how a number was written.
    EXPECT_EQ(level["count"].asInt(), level["speed"].asInt());
    EXPECT_EQ(level["count"].asFloat(), 16.0f);
    EXPECT_TRUE(level["open"].asBool());
    EXPECT_FALSE(level["hidden"].asBool());
    EXPECT_EQ(levels[1].asString(), "second");
    // Absent entries and wrong kinds read as empty values.
    EXPECT_TRUE(level["nothing"].isNone());
    EXPECT_EQ(level["nothing"].asInt(), 0);
    EXPECT_TRUE(levels[1].asArray().empty());
}

TEST(Plist, MissingEmptyOrMalformedFilesGiveAnEmptyDictionary) {
    kit::TempDir dir;
    // The stream is a temporary: it is closed at the end of the statement, so the file is complete
    // on disk before readFile opens it.
    std::ofstream(dir / "empty.plist");
    std::ofstream(dir / "broken.plist") << "<plist><dict><key>a</key>";
    std::ofstream(dir / "other.xml") << "<html><body/></html>";
    // The first name is never created, and the last holds well-formed XML whose root is not a
    // plist.
    for (const char* name : {"missing.plist", "empty.plist", "broken.plist", "other.xml"}) {
        PlistValue value = PlistReader::readFile((dir / name).string());
        EXPECT_EQ(value.kind(), Kind::Dict) << name;
        EXPECT_TRUE(value.asDict().empty()) << name;
    }
    // Unlike readFile, parse tells failure from emptiness: an unclosed document gives no value,
    // while an empty plist element gives a value that reads as an empty dictionary.
    EXPECT_FALSE(PlistReader::parse("<plist><dict>"));
    EXPECT_TRUE(PlistReader::parse("<plist/>")->asDict().empty());
}

// A hostile settings file or list nested 50,000 deep must not exhaust the stack.
TEST(Plist, NestingPastTheLimitIsRefusedAndTheFileNamed) {
    // Depth counts the arrays only, not the plist element: nested(2) puts two arrays inside it.
    auto nested = [](int depth) {
        std::string text = "<plist>";
        for (int i = 0; i < depth; ++i) text += "<array>";
        for (int i = 0; i < depth; ++i) text += "</array>";
        return text + "</plist>";
    };
    EXPECT_TRUE(PlistReader::parse(nested(PlistReader::kMaxDepth)));
    // The limit itself is still accepted, so one level more is the smallest depth that must fail.
    for (int depth : {PlistReader::kMaxDepth + 1, 50000}) EXPECT_FALSE(PlistReader::parse(nested(depth))) << depth;
    kit::TempDir dir;
    std::ofstream(dir / "deep.plist") << nested(50000);
    // Names left by earlier tests would break the exact comparison below, hence the clear before
    // reading; the one at the end keeps this failure from later tests.
    eng::AssetFailures::instance().clear();
    EXPECT_TRUE(PlistReader::readFile((dir / "deep.plist").string()).asDict().empty());
    EXPECT_EQ(eng::AssetFailures::instance().names(), std::vector<std::string>{(dir / "deep.plist").string()});
    eng::AssetFailures::instance().clear();
}

TEST(Plist, NumbersFlagsAndGeometryReadThroughTheirText) {
    // One value is read four ways. The blank in " 2.75" is skipped for the number but kept in the
    // string, and -3.5 cuts toward zero to -3. "3e9" exceeds an int and stops at 2147483647. Flags
    // follow other rules than numbers: "true" and "abc" are both 0 as numbers but true as flags,
    // while "", "0" and "false" are false.
    struct Case {
        PlistValue value;
        float asFloat;
        int asInt;
        bool asBool;
        std::string asString;
    } cases[] = {
        {"16", 16, 16, true, "16"},
        {16, 16, 16, true, "16"},
        {16.0, 16, 16, true, "16"},
        {" 2.75", 2.75f, 2, true, " 2.75"},
        {-3.5, -3.5f, -3, true, "-3.5"},
        {"", 0, 0, false, ""},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {"true", 0, 0, true, "true"},
        {true, 0, 0, true, "true"},
        {false, 0, 0, false, "false"},
        {"abc", 0, 0, true, "abc"},
        {"3e9", 3e9f, 2147483647, true, "3e9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.asFloat(), c.asFloat) << c.asString;
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.asString;
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.asString;
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Plist, PointAndRectangleText) {
    // Blanks around braces and numbers are allowed, and so are exponents: 2e1 reads as 20. One
    // number, three numbers, letters or a missing brace make the whole text count as a default
    // point; no part of it is kept.
    struct PointCase {
        const char* text;
        eng::Vec2 expected;
    } points[] = {
        {"{3,4}", {3, 4}},      {" { -1.5 , 2e1 } ", {-1.5f, 20}}, {"{3}", {}},
        {"{3,4,5}", {}},        {"3,4", {}},                        {"{a,b}", {}},
        {"", {}},               {"{3,4", {}},
    };
    for (const auto& p : points) EXPECT_EQ(eng::textToPoint(p.text), p.expected) << p.text;

    EXPECT_EQ(eng::textToRect("{{1,2},{30,40}}"), eng::Rect(1, 2, 30, 40));
    EXPECT_EQ(eng::textToRect(" { {1, 2} , { 30 ,40 } } "), eng::Rect(1, 2, 30, 40));
    // The comma between the two pairs is required, and four numbers in one pair of braces are not
    // accepted either.
    EXPECT_EQ(eng::textToRect("{{1,2}{30,40}}"), eng::Rect());
    EXPECT_EQ(eng::textToRect("{1,2,30,40}"), eng::Rect());
}

TEST(Plist, WrittenListsReadBackToTheSameValues) {
    // 1 << 40 does not fit in 32 bits, and 0.1 has no exact binary form, so the writer must put
    // out enough digits to get the same double back.
    PlistValue::Dict inner{{"flag", false}, {"ratio", 0.1}, {"big", std::int64_t{1} << 40}};
    // The strings hold characters that XML reserves, bytes beyond ASCII and nothing but blanks;
    // escaping or whitespace trimming that lost one of them would make the trees differ.
    PlistValue root(PlistValue::Dict{
        {"text", "a < b & \"c\" \xe4\xb8\xad"},
        {"blank", "  "},
        {"list", PlistValue::Array{1, "two", PlistValue::Array{}, PlistValue(inner)}},
        {"empty", PlistValue::Dict{}},
    });
    auto back = PlistReader::parse(eng::PlistWriter::toXml(root));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);
}

}  // namespace
