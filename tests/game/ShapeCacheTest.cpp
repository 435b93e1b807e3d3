/*
 * Checks how shape lists in property-list form become Box2D fixtures. Small helpers build the text
 * from the inside out: points() makes an outline, polygonFixture() or circleFixture() wraps it
 * with properties(), body() names it and shapeList() adds the metadata. A test writes that text to
 * a temporary directory, loads it into the fixture's GB2ShapeCache, has the cache add the shape to
 * a new body and reads back what Box2D holds. Within a test the cache lives on between loads, so
 * the order of the loads matters wherever a name or ratio is reused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "kit/CapturedLog.h"
#include "kit/TempDir.h"

namespace {

// Property-list text of a shape list with the given bodies.
std::string shapeList(const std::string& bodies, const std::string& ptm = "<real>32</real>", int format = 1) {
    // `ptm` is inserted as a whole element and not as a number, so a test can choose the element
    // type or write a value that is not a usable ratio.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>ptm_ratio</key>" + ptm + "</dict>"
           "<key>bodies</key><dict>" + bodies + "</dict></dict></plist>\n";
}

// Leaves the "fixtures" key out altogether when no fixture text is given, instead of writing an
// empty array. `anchor` is plain "{x,y}" text, which lets a test put "nan" in it.
std::string body(const std::string& name, const std::string& fixtures, const std::string& anchor = "{0.5,0.25}") {
    return "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor + "</string>" +
           (fixtures.empty() ? "" : "<key>fixtures</key><array>" + fixtures + "</array>") + "</dict>";
}

// `sensor` is a whole element, while `density` is text inside a string element so that "nan" can
// be written in the same place as a number. EachPolygonBecomesAFixtureWithTheSameProperties
// repeats the default values; change them together.
std::string properties(const std::string& sensor = "<integer>0</integer>", const std::string& density = "2") {
    return "<key>filter_categoryBits</key><integer>2</integer>"
           "<key>filter_maskBits</key><integer>65535</integer>"
           "<key>filter_groupIndex</key><integer>-1</integer>"
           "<key>friction</key><real>0.3</real><key>density</key><string>" + density + "</string>"
           "<key>restitution</key><real>0.5</real><key>isSensor</key>" + sensor;
}

// Makes one array for one outline, its points in the order given. Joining two results with + gives
// two polygons for the same fixture.
std::string points(std::initializer_list<const char*> list) {
    std::string text = "<array>";
    for (const char* p : list) text += std::string("<string>") + p + "</string>";
    return text + "</array>";
}

// `polygons` holds one or more points() arrays side by side. No userdataCbValue is written here,
// which lets a test read the value the cache uses when the key is absent.
std::string polygonFixture(const std::string& polygons, const std::string& props = properties()) {
    return "<dict>" + props + "<key>fixture_type</key><string>POLYGON</string>"
           "<key>polygons</key><array>" + polygons + "</array></dict>";
}

// `radius` is a whole element but `position` is bare "{x,y}" text. The callback value 7 is fixed
// here and expected again in the circle test.
std::string circleFixture(const std::string& radius, const std::string& position,
                          const std::string& props = properties()) {
    return "<dict>" + props + "<key>userdataCbValue</key><integer>7</integer>"
           "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict><key>radius</key>" + radius +
           "<key>position</key><string>" + position + "</string></dict></dict>";
}

// At a ratio of 32 and a scale of 1 this outline measures 2 by 1 in world units. It serves as the
// valid polygon beside the faulty ones.
const std::string kSquare = points({"{0,0}", "{64,0}", "{64,32}", "{0,32}"});

// Cache and world are members, so each test begins with no shapes loaded and a ratio of 0, which
// BadListsAreReportedAndTheRestStillLoads counts on.
class ShapeCacheTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is returned. Opening it truncates an older file, so loops can
        // reuse one name.
        std::ofstream(path) << text;
        return path;
    }
    // The fixtures a body receives from the cache.
    b2Body* bodyWith(const std::string& shape) {
        b2BodyDef def;
        // A new body for each call keeps fixture counts from adding up across the cases of a loop.
        // The world owns it and frees it, so callers must not delete the pointer.
        b2Body* body = world.CreateBody(&def);
        cache.addFixturesToBody(body, shape);
        return body;
    }
    static int fixtureCount(b2Body* body) {
        // Box2D links a body's fixtures through GetNext() and ends the chain with null, so
        // counting means walking it; a body without fixtures gives 0.
        int count = 0;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++count;
        return count;
    }

    kit::TempDir dir;
    GB2ShapeCache cache;
    // The tests do not step this world. It is there to create the bodies that receive fixtures.
    b2World world{b2Vec2(0, 0)};
};

TEST_F(ShapeCacheTest, PolygonsAreScaledAndDividedByTheRatio) {
    struct Case {
        float scale;
        const char* point;
        b2Vec2 vertex;
    };
    // Points are multiplied by the scale and divided by the ratio of 32: {64,32} at 0.5 gives (1,
    // 0.5) and at 1 gives (2, 1). The last case repeats the second with decimals and a space,
    // which must parse to the same point.
    for (Case c : {Case{0.5f, "{64,32}", {1, 0.5f}}, Case{1, "{64,32}", {2, 1}}, Case{1, "{64.0, 32.0}", {2, 1}}}) {
        std::string list = shapeList(body("tri", polygonFixture(points({"{0,0}", "{64,0}", c.point}))));
        cache.addShapesWithFile(write("p.plist", list), c.scale, c.scale);
        b2Body* b = bodyWith("tri");
        ASSERT_EQ(fixtureCount(b), 1);
        auto* shape = static_cast<b2PolygonShape*>(b->GetFixtureList()->GetShape());
        bool found = false;
        // Box2D builds its own convex hull and may reorder the vertices, so the point is searched
        // for by value and not read at a fixed index.
        for (int i = 0; i < shape->m_count; ++i)
            found = found || (std::abs(shape->m_vertices[i].x - c.vertex.x) < 1e-5f &&
                              std::abs(shape->m_vertices[i].y - c.vertex.y) < 1e-5f);
        EXPECT_TRUE(found) << "scale " << c.scale << " point " << c.point;
    }
}

TEST_F(ShapeCacheTest, CirclesIgnoreTheScaleAndRatioTakesAnyNumberForm) {
    // The three spellings of 32 must give the same ratio, whether the element is a real, an
    // integer or a string.
    for (const char* ptm : {"<real>32</real>", "<integer>32</integer>", "<string>32</string>"}) {
        for (float scale : {0.5f, 1.0f}) {
            cache.addShapesWithFile(write("c.plist", shapeList(body("ball", circleFixture("<integer>32</integer>",
                                                                                          "{64,32}")), ptm)),
                                    scale, scale);
            b2Body* b = bodyWith("ball");
            ASSERT_EQ(fixtureCount(b), 1) << ptm;
            auto* circle = static_cast<b2CircleShape*>(b->GetFixtureList()->GetShape());
            // 32 / 32 = 1 for the radius and {64,32} / 32 = (2, 1) for the centre. The numbers are
            // the same at scale 0.5, where a scaled circle would have a radius of 0.5.
            EXPECT_FLOAT_EQ(circle->m_radius, 1);
            EXPECT_FLOAT_EQ(circle->m_p.x, 2);
            EXPECT_FLOAT_EQ(circle->m_p.y, 1);
        }
    }
    EXPECT_EQ(cache.findBody("ball")->fixtures[0].callbackData, 7);
}

TEST_F(ShapeCacheTest, EachPolygonBecomesAFixtureWithTheSameProperties) {
    // One fixture entry with a square and a triangle in its polygon list. Box2D takes one convex
    // shape per fixture, so two fixtures must come out.
    cache.addShapesWithFile(write("two.plist", shapeList(body("two", polygonFixture(
                                kSquare + points({"{0,0}", "{10,0}", "{0,10}"}))))), 1, 1);
    b2Body* b = bodyWith("two");
    ASSERT_EQ(fixtureCount(b), 2);
    // Goes through both fixtures, because properties copied to just one of them would pass a check
    // of the list's head alone.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.3f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 2);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
        EXPECT_FALSE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 65535);
        EXPECT_EQ(f->GetFilterData().groupIndex, -1);
        EXPECT_EQ(f->GetUserData().pointer, 0u);
    }
    // The polygon text has no userdataCbValue, so the stored value must be 0 and not something
    // left unset.
    EXPECT_EQ(cache.findBody("two")->fixtures[0].callbackData, 0);
}

TEST_F(ShapeCacheTest, SensorFlagIsAnyNonZeroNumber) {
    struct Case {
        const char* value;
        bool sensor;
    };
    // 0.5 is the telling case: read as an integer it would become 0 and the sensor flag would be
    // lost.
    for (Case c : {Case{"<real>0.5</real>", true}, Case{"<integer>0</integer>", false},
                   Case{"<string>1</string>", true}, Case{"<real>0.0</real>", false}}) {
        cache.addShapesWithFile(write("s.plist", shapeList(body("s", polygonFixture(kSquare, properties(c.value))))),
                                1, 1);
        EXPECT_EQ(bodyWith("s")->GetFixtureList()->IsSensor(), c.sensor) << c.value;
    }
}

TEST_F(ShapeCacheTest, LaterListRedefinesAName) {
    // "star" starts with one fixture and "keep" with none; the second list names just "star".
    cache.addShapesWithFile(write("a.plist", shapeList(body("star", polygonFixture(kSquare), "{0.1,0.2}") +
                                                       body("keep", ""))), 1, 1);
    cache.addShapesWithFile(write("b.plist", shapeList(body("star", polygonFixture(kSquare + kSquare), "{0.7,0.8}"),
                                                       "<real>64</real>")), 1, 1);
    // Two fixtures and not three: the new definition replaces the old one instead of adding to it,
    // and the anchor point changes with it. "keep" must outlive the second load.
    EXPECT_EQ(fixtureCount(bodyWith("star")), 2);
    EXPECT_EQ(cache.anchorPointForShape("star"), eng::Vec2(0.7f, 0.8f));
    EXPECT_NE(cache.findBody("keep"), nullptr);
    EXPECT_EQ(cache.getPtmRatio(), 64) << "the ratio of the list loaded last";
}

TEST_F(ShapeCacheTest, BodyWithoutFixturesAddsNoneAndKeepsItsAnchorUnscaled) {
    // Both scales are 0.5, so an anchor point that was wrongly scaled would come back as (0.25,
    // 0.125). It is a fraction of the shape's size and has to stay as written.
    cache.addShapesWithFile(write("e.plist", shapeList(body("empty", "", "{0.5,0.25}"))), 0.5f, 0.5f);
    EXPECT_EQ(fixtureCount(bodyWith("empty")), 0);
    EXPECT_EQ(cache.anchorPointForShape("empty"), eng::Vec2(0.5f, 0.25f));
}

TEST_F(ShapeCacheTest, UnknownNameGivesNothingAndIsLogged) {
    kit::CapturedLog log;
    EXPECT_EQ(fixtureCount(bodyWith("nothing")), 0);
    EXPECT_EQ(cache.anchorPointForShape("nothing"), eng::Vec2());
    // One line comes from adding the fixtures and one from asking for the anchor point, so both
    // lookups report the missing name.
    EXPECT_EQ(log.count("no collision shape named \"nothing\""), 2);
}

TEST_F(ShapeCacheTest, MalformedPiecesAreLoggedAndSkipped) {
    struct Case {
        const char* what;
        std::string fixture;
        const char* logged;
    };
    // The first four rows are outlines Box2D cannot use: too few points, more than its usual limit
    // of 8, no area, and points so close (0.001 / 32 units) that they merge. The logged count is
    // the number of points written in the list, not what is left after merging. The "infinite
    // point" row also fixes that the message names the file and the body.
    const Case cases[] = {
        {"two points", polygonFixture(points({"{0,0}", "{10,0}"})), "polygon of 2 points"},
        {"nine points", polygonFixture(points({"{0,0}", "{10,0}", "{20,5}", "{30,10}", "{30,20}", "{20,30}", "{10,30}",
                                               "{0,20}", "{-5,10}"})), "polygon of 9 points"},
        {"collinear", polygonFixture(points({"{0,0}", "{10,10}", "{20,20}", "{30,30}"})), "polygon of 4 points"},
        {"welded", polygonFixture(points({"{0,0}", "{0.001,0}", "{0,0.001}"})), "polygon of 3 points"},
        {"unknown type", "<dict>" + properties() + "<key>fixture_type</key><string>EDGE</string></dict>",
         "Unknown fixtureType"},
        {"missing key", "<dict><key>fixture_type</key><string>POLYGON</string></dict>", "without \"filter_categoryBits\""},
        {"circle without radius", "<dict>" + properties() + "<key>fixture_type</key><string>CIRCLE</string>"
                                  "<key>circle</key><dict><key>position</key><string>{1,1}</string></dict></dict>",
         "circle without \"radius\""},
        // Numbers Box2D cannot compute with: each is refused before it reaches the outline or the world.
        {"infinite point", polygonFixture(points({"{0,0}", "{inf,0}", "{0,10}"})), "m.plist: body \"m\": polygon point \"{inf,0}\""},
        {"undefined point", polygonFixture(points({"{0,0}", "{10,0}", "{nan,10}"})), "polygon point \"{nan,10}\""},
        {"far point", polygonFixture(points({"{0,0}", "{1e30,0}", "{0,1e30}"})), "polygon point \"{1e30,0}\""},
        {"point past the range", polygonFixture(points({"{0,0}", "{8193,0}", "{0,10}"})), "polygon point \"{8193,0}\""},
        {"circle at infinity", circleFixture("<real>32</real>", "{inf,0}"), "circle's radius or position"},
        {"infinite radius", circleFixture("<string>inf</string>", "{1,1}"), "circle's radius or position"},
        {"no radius", circleFixture("<real>0</real>", "{1,1}"), "circle's radius or position"},
        {"negative radius", circleFixture("<real>-3</real>", "{1,1}"), "circle's radius or position"},
        {"undefined density", polygonFixture(kSquare, properties("<integer>0</integer>", "nan")), "\"density\" is not"},
        {"negative density", circleFixture("<real>3</real>", "{1,1}", properties("<integer>0</integer>", "-1")),
         "\"density\" is not"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so a message from an earlier row cannot satisfy the check of a
        // later one.
        kit::CapturedLog log;
        // The faulty fixture stands before a valid square. The count of 1 below therefore shows
        // two things: the bad piece was dropped, and loading went on past it.
        cache.addShapesWithFile(write("m.plist", shapeList(body("m", c.fixture + polygonFixture(kSquare)))), 1, 1);
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_EQ(fixtureCount(bodyWith("m")), 1) << c.what;
    }
}

TEST_F(ShapeCacheTest, BadListsAreReportedAndTheRestStillLoads) {
    struct Case {
        const char* file;
        std::string text;
        const char* logged;
        float ratio;  // a skipped list keeps the one before
    };
    // The rows share one cache, so their order counts. The ratio stays 0 while whole lists are
    // refused; the last two rows carry a valid ratio of 32, which is taken over although their
    // body is skipped. Placed earlier, they would break the rows that expect 0.
    const Case cases[] = {
        {"missing.plist", "", "Shape-file not found", 0},
        {"empty.plist", "", "plist file empty or not existing", 0},
        {"noratio.plist", shapeList(body("r", polygonFixture(kSquare)), ""), "ptm_ratio missing", 0},
        {"tinyratio.plist", shapeList(body("r", polygonFixture(kSquare)), "<real>1e-30</real>"), "ptm_ratio", 0},
        {"infiniteratio.plist", shapeList(body("r", polygonFixture(kSquare)), "<string>inf</string>"), "ptm_ratio", 0},
        {"undefinedratio.plist", shapeList(body("r", polygonFixture(kSquare)), "<string>nan</string>"), "ptm_ratio", 0},
        {"hugeratio.plist", shapeList(body("r", polygonFixture(kSquare)), "<real>1e9</real>"), "ptm_ratio", 0},
        {"noanchor.plist", shapeList("<key>r</key><dict></dict>"), "has no anchorpoint", 32},
        {"badanchor.plist", shapeList(body("r", polygonFixture(kSquare), "{nan,0.5}")), "anchorpoint out of range", 32},
    };
    for (const Case& c : cases) {
        kit::CapturedLog log;
        std::string path = (dir / c.file).string();
        // This one file is deliberately not created, so the loader meets a path that does not
        // exist instead of a file without content.
        if (std::string(c.file) != "missing.plist") write(c.file, c.text);
        cache.addShapesWithFile(path, 1, 1);
        EXPECT_TRUE(log.contains(c.logged)) << c.file;
        EXPECT_TRUE(log.contains(c.file)) << c.file;
        // Every row that defines a body calls it "r", so one lookup covers them, and the name is
        // still free for the list loaded after the loop.
        EXPECT_EQ(cache.findBody("r"), nullptr) << c.file;
        EXPECT_EQ(cache.getPtmRatio(), c.ratio) << c.file;
    }
    kit::CapturedLog log;
    // A format of 2 is reported but does not stop the load. Since "r" was absent up to here, its
    // fixture can only come from this list.
    cache.addShapesWithFile(write("v2.plist", shapeList(body("r", polygonFixture(kSquare)), "<real>32</real>", 2)), 1, 1);
    EXPECT_TRUE(log.contains("Format not supported"));
    EXPECT_EQ(fixtureCount(bodyWith("r")), 1);
}

TEST(ShapeCacheShared, IsOneCache) {
    // Checked first because two null pointers would also compare equal on the next line.
    EXPECT_NE(GB2ShapeCache::sharedGB2ShapeCache(), nullptr);
    EXPECT_EQ(GB2ShapeCache::sharedGB2ShapeCache(), GB2ShapeCache::sharedGB2ShapeCache());
}

}  // namespace
