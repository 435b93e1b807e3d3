/*
 * Checks particle systems built from plist files: which values are read, how bad ones are handled
 * and what ends up on screen. The plist helper wraps a body of keys into a full document, which is
 * parsed directly or written to a temporary directory for ParticleSystem::create. Drawing tests
 * either step the system by hand and draw it with visit, or let a running scene do both. kBurst is
 * the shared effect whose short life, fixed place and constant size make pixels and frame counts
 * predictable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "particle/ParticleSystem.h"
#include "platform/PlistReader.h"
#include "render/Renderer.h"

namespace {

using eng::ParticleSystem;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// A short white burst that does not move: 10 particles of 8 points, each living 0.25 s.
const char* kBurst =
    "<key>duration</key><real>0.1</real><key>max_particles</key><integer>10</integer>"
    "<key>life</key><real>0.25</real><key>emission_rate</key><real>120</real>"
    "<key>start_size</key><real>8</real><key>end_size</key><real>-1</real>"
    "<key>start_color</key><array><real>1</real><real>1</real><real>1</real><real>1</real></array>"
    "<key>end_color</key><array><real>1</real><real>1</real><real>1</real><real>1</real></array>"
    "<key>source_x</key><real>20</real><key>source_y</key><real>12</real>"
    "<key>blend_src</key><integer>770</integer><key>blend_dst</key><integer>771</integer>";

TEST(ParticleList, ReadsTheDocumentedKeys) {
    // The list names only part of the keys, so the checks cover both values read and defaults:
    // source_var_x is absent and gives 0.
    auto list = eng::PlistReader::parse(plist(
        "<key>duration</key><real>-1</real><key>max_particles</key><integer>400</integer>"
        "<key>life_var</key><real>0.5</real><key>end_size</key><real>-1</real>"
        "<key>start_color_var</key><array><real>0.1</real><real>0.2</real><real>0.3</real><real>0.4</real></array>"
        "<key>angle</key><real>45</real><key>gravity_x</key><real>3</real><key>gravity_y</key><real>-4</real>"
        "<key>source_var_y</key><real>7</real><key>tangential_accel_var</key><real>2</real>"
        "<key>end_spin</key><real>90</real><key>blend_dst</key><integer>1</integer>"
        "<key>texture</key><string>spark.png</string>"));
    ASSERT_TRUE(list);
    eng::ParticleConfig c = eng::ParticleConfig::fromPlist(*list);
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.maxParticles, 400);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.5f);
    EXPECT_FLOAT_EQ(c.life, 1);  // absent: the default
    EXPECT_EQ(c.endSize, -1);
    EXPECT_EQ(c.startColorVar, (eng::Color4F{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(c.angle, 45);
    EXPECT_EQ(c.gravity, eng::Vec2(3, -4));
    EXPECT_EQ(c.sourceVar, eng::Vec2(0, 7));
    EXPECT_EQ(c.tangentialAccelVar, 2);
    EXPECT_EQ(c.endSpin, 90);
    EXPECT_EQ(c.blendDst, 1);
    EXPECT_EQ(c.texture, "spark.png");
    EXPECT_FLOAT_EQ(c.effectiveEmissionRate(), 400);  // no rate given: max / life
}

class ParticleFrame : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned.
    std::string writeList(const std::string& name, const std::string& body) {
        std::ofstream(dir / name) << plist(body);
        return (dir / name).string();
    }
    kit::GlHarness gl{40, 24};
    kit::TempDir dir;
};

TEST_F(ParticleFrame, StartsAtTheListsSourceAndUnreadableListsGiveNull) {
    ASSERT_TRUE(gl.ready());
    eng::RefPtr<ParticleSystem> system = ParticleSystem::create(writeList("burst.plist", kBurst));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getPosition(), eng::Vec2(20, 12));
    EXPECT_FALSE(system->isAutoRemoveOnFinish());

    std::ofstream(dir / "junk.plist") << "not a list";
    for (const std::string& file : {(dir / "none.plist").string(), (dir / "junk.plist").string()}) {
        // A new capture per file, so each failure has to log its own path.
        kit::CapturedLog log;
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        EXPECT_TRUE(log.contains(file));
    }
}

// A damaged list can ask for endless emission of particles that never live, or two thousand
// million of them: it is reported once and plays within bounds.
TEST_F(ParticleFrame, OutOfRangeCountsRatesAndLivesAreBroughtWithinBounds) {
    ASSERT_TRUE(gl.ready());
    // keys holds the exact list expected in the report, in the order in which the message names
    // them.
    struct Case {
        const char* name;
        const char* body;
        const char* keys;
    };
    const Case cases[] = {
        {"endless.plist", "<key>emission_rate</key><real>inf</real><key>life</key><real>0</real>"
                          "<key>max_particles</key><integer>10</integer>", "emission_rate"},
        {"crowd.plist", "<key>max_particles</key><integer>2147483647</integer><key>life</key><real>nan</real>",
         "max_particles, life"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::CapturedLog log;
        std::string file = writeList(c.name, c.body);
        eng::RefPtr<ParticleSystem> system = ParticleSystem::create(file);
        // A bad value does not make the load fail; the system is created with limited values.
        ASSERT_TRUE(system);
        EXPECT_TRUE(log.contains(file + "\": " + c.keys + " out of range"));
        for (int frame = 0; frame < 3; ++frame) system->update(1.0f / 60);
        EXPECT_LE(system->getParticleCount(), static_cast<std::size_t>(eng::ParticleConfig::kMostParticles));
    }
    // The counter-check: a list with its values in range must not be reported.
    kit::CapturedLog log;
    ASSERT_TRUE(ParticleSystem::create(writeList("burst.plist", kBurst)));
    EXPECT_FALSE(log.contains("out of range"));
}

TEST(ParticleScene, BurstDrawsThenEndsAndRemovesItselfFromTheRunningScene) {
    kit::SceneHarness scene(40, 24);
    ASSERT_TRUE(scene.ready());
    kit::TempDir dir;
    std::ofstream(dir / "burst.plist") << plist(kBurst);
    eng::Node* layer = eng::Node::create();
    ParticleSystem* system = ParticleSystem::create((dir / "burst.plist").string());
    ASSERT_NE(system, nullptr);
    // Off by default, as the test of the list's source shows; without it the system would stay in
    // the layer and the loop below would run to its limit.
    system->setAutoRemoveOnFinish(true);
    layer->addChild(system);
    // Removal drops the layer's reference, so this one keeps system valid for the checks after the
    // loop.
    eng::RefPtr<ParticleSystem> watch(system);
    scene.show(layer);

    scene.step(3);
    EXPECT_EQ(scene.pixel(20, 12), (eng::Color4B{255, 255, 255, 255}));
    // The square spans 16 to 24 across and 8 to 16 up, so y = 18 misses it.
    EXPECT_EQ(scene.pixel(20, 18), (eng::Color4B{0, 0, 0, 255}));  // outside the 8-point square

    int frames = 4;
    // The limit of 120 frames ends the loop if the system does not leave its parent.
    while (system->getParent() && frames < 120) {
        scene.step();
        ++frames;
    }
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_TRUE(system->isFinished());
    // 0.35 s x 60 = 21 frames, with 3 either way for rounding to whole frames.
    EXPECT_NEAR(frames, (0.1 + 0.25) * 60, 3);  // emits for 0.1 s, the last particle lives 0.25 s
    scene.step();
    EXPECT_EQ(scene.pixel(20, 12), (eng::Color4B{0, 0, 0, 255}));
}

TEST_F(ParticleFrame, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    ASSERT_TRUE(gl.ready());
    eng::RefPtr<ParticleSystem> system = ParticleSystem::create(writeList("burst.plist", kBurst));
    // Replaces the list's 0.1 s with endless emission, so the move of the emitter cannot meet its
    // end.
    system->setDuration(-1);
    system->update(1.0f / 60);
    system->update(1.0f / 60);
    system->setPosition({8, 12});
    system->update(1.0f / 60);
    gl.drawFrame([&] { system->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    EXPECT_EQ(gl.pixel(20, 12).r, 255);  // born at the old place
    EXPECT_EQ(gl.pixel(8, 12).r, 255);   // born at the new one
    // The squares cover x 4 to 12 and 16 to 24, so 14 lies in the gap; particles that followed the
    // emitter would leave (20, 12) dark instead.
    EXPECT_EQ(gl.pixel(14, 12).r, 0);
}

}  // namespace
