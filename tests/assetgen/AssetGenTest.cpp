// Runs the generator on the project's manifests and checks what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "kit/TempDir.h"
#include "platform/AssetCheck.h"
#include "platform/PlistReader.h"
#include "render/Image.h"

namespace fs = std::filesystem;

namespace {

// Takes the whole file without newline translation, so pictures and sounds can be compared byte
// for byte. A file that can't be opened gives an empty string, not an error; the tests notice it
// later as an empty text or a (0, 0) picture size.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Newlines are stripped, and one at the end of the file adds no extra empty line. A missing file
// gives no lines.
std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives every .txt manifest as a quoted argument with a space in front, so runGenerator can append
// the result straight to its command.
std::string manifestArgs() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(ASSETGEN_MANIFEST_DIR))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    // Directory iteration has no promised order. Sorting makes the command line the same on every
    // run and machine.
    std::sort(files.begin(), files.end());
    std::string args;
    for (const auto& f : files) args += " '" + f + "'";
    return args;
}

// Goes through the shell, so each path is wrapped in single quotes to keep its spaces and must not
// hold a single quote itself. Error output goes to the list's path plus ".err", where the tests
// pick it up for their failure messages. The result is the status from std::system, whose encoding
// depends on the platform, so callers only compare it with 0.
int runGenerator(const fs::path& out, const fs::path& list, const std::string& manifests) {
    std::string command = std::string("'") + ASSETGEN_EXE + "' --out '" + out.string() + "' --list '" +
                          list.string() + "' --font '" + ASSETGEN_FONT + "'" + manifests + " 2>'" +
                          list.string() + ".err'";
    return std::system(command.c_str());
}

// Puts the most significant byte first: bytes 01 02 give 1 * 256 + 2 = 258. The caller must make
// sure that at + count stays inside the string, and count may be at most 4 for a 32-bit result.
unsigned bigEndian(const std::string& bytes, size_t at, int count) {
    unsigned value = 0;
    // Without the cast a signed char such as 0xFF would widen to -1 and set all the higher bits.
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Width and height from a PNG header or a JPEG frame header; (0, 0) when neither.
std::pair<unsigned, unsigned> pictureSize(const std::string& b) {
    // A PNG has an 8-byte signature, then the header chunk's length and name, 4 bytes each, so the
    // width starts at 16 and the height at 20. The comparison starts at 1 because the first
    // signature byte is not a letter.
    if (b.size() > 24 && b.compare(1, 3, "PNG") == 0) return {bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    // Starts behind the two-byte start marker and hops from segment to segment. The bound covers
    // the furthest byte read below, i + 8.
    for (size_t i = 2; i + 9 < b.size();) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) break;
        unsigned marker = static_cast<unsigned char>(b[i + 1]);
        // C0 opens a baseline frame and C2 a progressive one. The height is stored before the
        // width, hence the swapped offsets.
        if (marker == 0xC0 || marker == 0xC2) return {bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2)};
        // A segment's length counts its own two bytes but not the two marker bytes: a length of 16
        // moves i on by 18.
        i += 2 + bigEndian(b, i + 2, 2);
    }
    return {0, 0};
}

// Holds one pair of generator runs for the whole suite, since gtest makes a new fixture object for
// each test and running the generator each time would be slow. The tests only read the trees, so
// their order doesn't matter. Most look at tree "a"; "b" is there for the comparison of the two
// runs.
class GeneratedTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dirs_ = new kit::TempDir;
        const std::string manifests = manifestArgs();
        // Both runs get the same manifest string, so a difference between the trees comes from the
        // generator and not from its input.
        firstRc_ = runGenerator(*dirs_ / "a", *dirs_ / "a.list", manifests);
        secondRc_ = runGenerator(*dirs_ / "b", *dirs_ / "b.list", manifests);
    }
    static void TearDownTestSuite() {
        delete dirs_;
        dirs_ = nullptr;
    }
    static fs::path tree() { return *dirs_ / "a"; }
    static std::vector<std::string> list() { return readLines(*dirs_ / "a.list"); }

    // Set only between SetUpTestSuite and TearDownTestSuite; tree() and list() dereference it
    // unchecked.
    static kit::TempDir* dirs_;
    static int firstRc_, secondRc_;
};

kit::TempDir* GeneratedTree::dirs_ = nullptr;
// Starts at a failure value, so a generator that was not run can't pass for one that succeeded.
int GeneratedTree::firstRc_ = -1;
int GeneratedTree::secondRc_ = -1;

TEST_F(GeneratedTree, TwoRunsWriteTheSameBytes) {
    // Stops here with the generator's own error text, because every later check would fail for the
    // same reason.
    ASSERT_EQ(firstRc_, 0) << readBytes(*dirs_ / "a.list.err");
    ASSERT_EQ(secondRc_, 0) << readBytes(*dirs_ / "b.list.err");
    const auto paths = list();
    ASSERT_EQ(paths, readLines(*dirs_ / "b.list"));
    // Two empty lists would also be equal, so this makes sure the loop has real work.
    ASSERT_GT(paths.size(), 100u);
    for (const auto& path : paths) {
        std::string a = readBytes(*dirs_ / "a" / path);
        EXPECT_FALSE(a.empty()) << path;
        // Compares inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a
        // mismatch.
        EXPECT_TRUE(a == readBytes(*dirs_ / "b" / path)) << path << " differs between runs";
    }
}

TEST_F(GeneratedTree, ListNamesExactlyTheFilesWritten) {
    std::set<std::string> written;
    // Paths are made relative to the tree because the list holds them that way. Comparing whole
    // sets catches both a file that is not listed and a listed file that was not written.
    for (const auto& entry : fs::recursive_directory_iterator(tree()))
        if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), tree()).string());
    const auto paths = list();
    EXPECT_EQ(written, std::set<std::string>(paths.begin(), paths.end()));
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
}

TEST_F(GeneratedTree, PicturesHaveTheirLayoutSizes) {
    const struct {
        const char* path;
        unsigned w, h;
    } table[] = {
        {"ui/publish/home.png", 100, 100},       {"ui/tanchuang_1.png", 560, 340},
        {"ui/11gold coast/well_dome_1.png", 800, 420}, {"qiuqiu/qiqiu_16.png", 36, 52},
        {"3choose_person/model_4_close_eye.png", 257, 520}, {"4map/bg1.jpg", 1024, 768},
        {"4map/bg2.jpg", 1024, 768},             {"1home_page/bg.jpg", 1024, 768},
        {"10eat_barbecue/impact_60.png", 512, 64}, {"8prepare_barbecue/boiled/drumstick_2.png", 357, 222},
        {"10eat_barbecue/model/3/model_3_eat_2.png", 524, 680},
    };
    for (const auto& row : table) {
        // A missing or unreadable picture comes back as (0, 0), so it fails here under its own
        // name.
        auto size = pictureSize(readBytes(tree() / row.path));
        EXPECT_EQ(size, std::make_pair(row.w, row.h)) << row.path;
    }
}

TEST_F(GeneratedTree, EveryPictureDecodesInTheEngine) {
    for (const auto& path : list()) {
        auto ext = fs::path(path).extension();
        if (ext != ".png" && ext != ".jpg") continue;
        std::string b = readBytes(tree() / path);
        eng::Image* image = eng::Image::create();
        EXPECT_TRUE(image->initWithImageData(reinterpret_cast<const std::uint8_t*>(b.data()), b.size())) << path;
        // The engine's decoder and the header reader above work independently, so agreement checks
        // both the file and pictureSize, which other tests rely on.
        EXPECT_EQ(std::make_pair(unsigned(image->getWidth()), unsigned(image->getHeight())), pictureSize(b)) << path;
    }
    // The images from the loop stay in the pool until this call.
    eng::AutoreleasePool::instance().drain();
}

// The crab digging's sand test reads the decoded background's red byte: 226..236 is sand.
TEST_F(GeneratedTree, BeachSandAloneHasRedFrom226To236) {
    std::string b = readBytes(tree() / "6shell_beach/bg_1.jpg");
    eng::RefPtr<eng::Image> image(eng::Image::create());
    ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()));
    // isSand steps three bytes per pixel; with any other layout it would read the wrong channel,
    // so the test stops here.
    ASSERT_EQ(image->getBytesPerPixel(), 3);
    const int w = image->getWidth(), h = image->getHeight();
    auto isSand = [&](int x, int y) {
        // Rows follow each other without padding and red is the first byte of a pixel: in a
        // picture 1024 wide, (2, 1) starts at byte (1024 + 2) * 3 = 3078.
        int red = image->getData()[(static_cast<std::size_t>(y) * w + x) * 3];
        return red >= 226 && red <= 236;
    };
    int sandMisses = 0, skyHits = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // For a picture 768 high this takes rows 461 to 767 as sand and rows 116 to 383 as
            // sky. The band between them holds the shore and is not judged.
            if (y > h * 0.6) sandMisses += !isSand(x, y);
            if (y > h * 0.15 && y < h * 0.5) skyHits += isSand(x, y);  // below the label, above the shore
        }
    }
    // Counting first gives one failure with a total instead of one for each wrong pixel.
    EXPECT_EQ(sandMisses, 0);
    EXPECT_EQ(skyHits, 0);
}

// Painting coverage counts pixels, so its target and brush have no half-transparent edge.
TEST_F(GeneratedTree, PixelCountedPicturesUseOnlyFullOrNoAlpha) {
    for (const char* path : {"10eat_barbecue/barbecue_2.png", "ui/pen_brush_5.png"}) {
        std::string b = readBytes(tree() / path);
        eng::Image* image = eng::Image::create();
        ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const std::uint8_t*>(b.data()), b.size())) << path;
        size_t opaque = 0;
        // Alpha is the last of four bytes per pixel, so the walk starts at 3 and steps by 4.
        for (size_t i = 3; i < image->getDataLength(); i += 4) {
            std::uint8_t a = image->getData()[i];
            ASSERT_TRUE(a == 0 || a == 255) << path << " alpha " << int(a);
            opaque += a == 255;
        }
        // A fully transparent picture would pass the loop, yet would leave nothing to count.
        EXPECT_GT(opaque, 0u) << path;
    }
    eng::AutoreleasePool::instance().drain();
}

// Equal frames would make an animation stand still. The set merges identical contents, so if
// frames 1 and 3 were the same it would hold 2 entries instead of 3.
TEST_F(GeneratedTree, AnimationFramesDiffer) {
    for (const char* pattern : {"1home_page/animation_%d.png", "4map/3_animation_%d.png", "2loading/loading_%d.png",
                                "3choose_person/dog_%d.png", "2loading/animation_%d.png"}) {
        std::set<std::string> frames;
        for (int k = 1; k <= 3; ++k) {
            char path[64];
            std::snprintf(path, sizeof path, pattern, k);
            frames.insert(readBytes(tree() / path));
        }
        EXPECT_EQ(frames.size(), 3u) << pattern;
    }
}

// The grill row fills the design width: the six raw foods are 686 wide together.
TEST_F(GeneratedTree, RawGrillFoodsAreSixHundredEightySixWide) {
    unsigned total = 0;
    // A missing picture adds 0 to the sum, so it shows up as a total that is too small.
    for (int n = 1; n <= 6; ++n) total += pictureSize(readBytes(tree() / ("9barbecue/" + std::to_string(n) + "_0.png"))).first;
    EXPECT_EQ(total, 686u);
}

TEST_F(GeneratedTree, ParticleListsNameTexturesBesideThem) {
    int lists = 0;
    for (const auto& path : list()) {
        // Only property lists with "article" in their path are taken as particle lists; the count
        // at the end keeps the test from passing when none match.
        if (fs::path(path).extension() != ".plist" || path.find("article") == std::string::npos) continue;
        ++lists;
        auto root = eng::PlistReader::parse(readBytes(tree() / path));
        ASSERT_TRUE(root) << path;
        EXPECT_GT((*root)["max_particles"].asInt(), 0) << path;
        EXPECT_EQ((*root)["start_color"].asArray().size(), 4u) << path;
        // The texture name is resolved against the list's own folder, not the tree's root.
        EXPECT_TRUE(fs::is_regular_file(tree() / fs::path(path).parent_path() / (*root)["texture"].asString())) << path;
    }
    EXPECT_GE(lists, 3);
}

// The cutting step lays pieces out from the list: every key it reads is there, the slices tile
// the food from left to right, and each knife placement lies inside the dashed-line picture.
TEST_F(GeneratedTree, CutLineListMatchesTheFoodPictures) {
    auto root = eng::PlistReader::parse(readBytes(tree() / "8prepare_barbecue/CutLinePlist.plist"));
    ASSERT_TRUE(root);
    for (const std::string food : {"broccoli", "meat", "potato"}) {
        const auto& entry = (*root)[food];
        ASSERT_FALSE(entry.isNone()) << food;
        const std::string folder = (tree() / "8prepare_barbecue/cut/").string();
        auto [lineW, lineH] = pictureSize(readBytes(folder + food + "_line.png"));
        ASSERT_GT(lineW, 0u) << food;
        EXPECT_FALSE(entry["knife"].isNone()) << food;
        // The pieces' points share a coordinate system in which the "0" point is the reference.
        // Subtracting it and adding the line's point moves a piece into the line's system: with
        // reference x 100 and line x 300, a piece at 40 lands at 240.
        const eng::Vec2 line = entry["line"].asPoint(), reference = entry[food + "0"].asPoint();
        // Tracks how far the slices have covered the food, starting at the left edge of the line
        // picture. With line x 300 and width 200 it starts at 200; a first slice 50 wide centred
        // at 225 moves it to 250, and the last must bring it to 400.
        float right = line.x - lineW / 2.f;
        for (int i = 1; i <= 4; ++i) {
            ASSERT_FALSE(entry[food + std::to_string(i)].isNone()) << food << i;
            eng::Vec2 centre = entry[food + std::to_string(i)].asPoint() - reference + line;
            auto [w, h] = pictureSize(readBytes(folder + food + "_" + std::to_string(i) + ".png"));
            // Slices may overlap, but the next one may start at most half a pixel past the covered
            // part.
            EXPECT_LE(centre.x - w / 2.f, right + 0.5f) << food << i << " leaves a gap";
            EXPECT_GT(centre.x + w / 2.f, right) << food << i << " is out of order";
            EXPECT_EQ(h, lineH) << food << i;
            right = centre.x + w / 2.f;
        }
        EXPECT_NEAR(right, line.x + lineW / 2.f, 0.5f) << food;
        for (int j = 1; j <= 3; ++j) {
            const auto& state = entry["line" + std::to_string(j)];
            // With this offset the rotations accepted from the list run from about -15.2 to 39.8.
            float blade = state["rotation"].asFloat() + 20.2f;
            EXPECT_TRUE(blade >= 5 && blade <= 60) << food << " line " << j;
            eng::Vec2 pos = state["pos"].asPoint();
            EXPECT_TRUE(pos.x > 0 && pos.x < lineW && pos.y > 0 && pos.y < lineH) << food << " line " << j;
        }
    }
}

TEST_F(GeneratedTree, SoundsAreMp3FromTheFirstByte) {
    int sounds = 0;
    for (const auto& path : list()) {
        auto ext = fs::path(path).extension();
        if (ext != ".mp3" && ext != ".m4a") continue;
        ++sounds;
        std::string b = readBytes(tree() / path);
        ASSERT_GT(b.size(), 4u) << path;
        // An MP3 frame starts with eleven set bits: all of the first byte and the top three of the
        // second. A second byte of 0xFB passes, as 0xFB & 0xE0 is 0xE0. The other accepted start
        // is an ID3 tag. The .m4a files are held to the same rule, whatever their extension says.
        bool frameSync = static_cast<unsigned char>(b[0]) == 0xFF && (static_cast<unsigned char>(b[1]) & 0xE0) == 0xE0;
        EXPECT_TRUE(frameSync || b.compare(0, 3, "ID3") == 0) << path;
    }
    EXPECT_GE(sounds, 14);
}

// Covers every list in the tree, including those whose contents no other test looks at.
TEST_F(GeneratedTree, PropertyListsParse) {
    for (const auto& path : list()) {
        if (fs::path(path).extension() != ".plist") continue;
        EXPECT_TRUE(eng::PlistReader::parse(readBytes(tree() / path)).has_value()) << path;
    }
}

TEST_F(GeneratedTree, LaunchShapeListsDefineEverySurfingBody) {
    std::set<std::string> bodies;
    for (const char* file : {"shape/obstacle.plist", "shape/ship.plist", "shape/endline.plist", "shape/star2d.plist"}) {
        auto root = eng::PlistReader::parse(readBytes(tree() / file));
        ASSERT_TRUE(root) << file;
        EXPECT_EQ((*root)["metadata"]["format"].asInt(), 1) << file;
        EXPECT_EQ((*root)["metadata"]["ptm_ratio"].asFloat(), 32.f) << file;
        for (const auto& [name, body] : (*root)["bodies"].asDict()) {
            bodies.insert(name);
            // Stops at a body without fixtures, as the loop below would pass over it in silence.
            ASSERT_FALSE(body["fixtures"].asArray().empty()) << name;
            for (const auto& fixture : body["fixtures"].asArray())
                for (const auto& polygon : fixture["polygons"].asArray()) {
                    EXPECT_GE(polygon.asArray().size(), 3u) << name;
                    EXPECT_LE(polygon.asArray().size(), 8u) << name;
                }
        }
    }
    std::set<std::string> expected{"ship_1", "star", "bubble_1", "line"};
    for (int n = 1; n <= 13; ++n) expected.insert("obstacle_" + std::to_string(n));
    // The four names and thirteen obstacles make 17 bodies. Equality rejects an extra or misspelt
    // body as well as a missing one.
    EXPECT_EQ(bodies, expected);
}

TEST_F(GeneratedTree, OutlinesLieInsideTheirPictures) {
    auto root = eng::PlistReader::parse(readBytes(tree() / "shape/obstacle.plist"));
    ASSERT_TRUE(root);
    for (const auto& [name, body] : (*root)["bodies"].asDict()) {
        std::string picture = name == "bubble_1" ? "bubble_1.png" : name + ".png";
        // If the picture is missing, w and h are 0, so an outline with any extent falls outside
        // and fails.
        auto [w, h] = pictureSize(readBytes(tree() / "11gold_coast" / picture));
        for (const auto& fixture : body["fixtures"].asArray()) {
            for (const auto& polygon : fixture["polygons"].asArray())
                for (const auto& point : polygon.asArray()) {
                    eng::Vec2 p = point.asPoint();
                    EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) << name;
                }
            if (fixture["fixture_type"].asString() == "CIRCLE") {
                eng::Vec2 c = fixture["circle"]["position"].asPoint();
                float r = fixture["circle"]["radius"].asFloat();
                // The whole circle has to fit, not just its centre: centre (30, 30) with radius 20
                // spans 10 to 50 and fits a picture 60 wide and high.
                EXPECT_TRUE(c.x - r >= 0 && c.x + r <= w && c.y - r >= 0 && c.y + r <= h) << name;
            }
        }
    }
}

TEST_F(GeneratedTree, BitmapFontListsDigitsAndColon) {
    std::set<int> ids;
    std::string page;
    for (const auto& line : readLines(tree() / "10eat_barbecue/impact_60.fnt")) {
        // Finding the prefix at position 0 means the line starts with it. stoi reads from behind
        // its 8 characters and stops at the first non-digit, so "char id=48 x=0" gives 48, the
        // code of '0'.
        if (line.rfind("char id=", 0) == 0) ids.insert(std::stoi(line.substr(8)));
        // The prefix has 16 characters, and the 17th one dropped is the closing quote, which must
        // end the line. For a page "a.png" the line has 22 characters, leaving 5.
        if (line.rfind("page id=0 file=\"", 0) == 0) page = line.substr(16, line.size() - 17);
    }
    for (int c = '0'; c <= '9'; ++c) EXPECT_TRUE(ids.count(c)) << char(c);
    EXPECT_TRUE(ids.count(':'));
    // If no page line was found, the path names the folder itself, which is not a regular file, so
    // the check fails.
    EXPECT_TRUE(fs::is_regular_file(tree() / "10eat_barbecue" / page)) << page;
}

TEST_F(GeneratedTree, TrueTypeFontIsTheLabelFont) {
    // The font given with --font must arrive unchanged, byte for byte, under the name used in the
    // tree.
    EXPECT_EQ(readBytes(tree() / "fonts/Comic Sans MS Bold.ttf"), readBytes(ASSETGEN_FONT));
}

// The build's own tree is what the program and the scene tests load.
TEST(BuiltTree, HoldsEveryListedFile) {
    auto missing = eng::AssetCheck::missingFiles(ASSET_DIR, ASSET_LIST);
    // The message is only built when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

// A failed run must be all or nothing: the old picture and the old list keep their contents, and
// no temporary folder stays beside the output.
TEST(Generator, MalformedManifestLeavesTheOldTreeAndNamesTheLine) {
    kit::TempDir dir;
    fs::create_directories(dir / "out");
    // Each of these unnamed streams closes at the end of its statement, so the files are complete
    // before the generator starts.
    std::ofstream(dir / "out/keep.png") << "old";
    std::ofstream(dir / "list") << "keep.png\n";
    // The first line is valid and the second is not, so the generator has good work in hand when
    // it meets the error, and the reported line must be 2.
    std::ofstream(dir / "bad.txt") << "picture ok.png size=10x10 shape=circle fill=#ff0000\n"
                                      "picture bad.png size=ten shape=circle\n";
    EXPECT_NE(runGenerator(dir / "out", dir / "list", " '" + (dir / "bad.txt").string() + "'"), 0);
    std::string errors = readBytes(dir / "list.err");
    EXPECT_NE(errors.find("bad.txt:2"), std::string::npos) << errors;
    EXPECT_EQ(readBytes(dir / "out/keep.png"), "old");
    EXPECT_EQ(readLines(dir / "list"), std::vector<std::string>{"keep.png"});
    EXPECT_FALSE(fs::exists(dir / "out.tmp"));
}

}  // namespace
