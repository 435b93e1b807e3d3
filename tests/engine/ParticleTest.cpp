/*
 * Checks the emitter's arithmetic without any drawing: births, ages, motion, limits and repeatable
 * randomness. Tests start from the burst settings, change what they need, advance the emitter
 * mostly in steps of 1/60 s and read its particles. Many expectations rest on two rules: at 60 a
 * second a step gives birth to one particle, and a particle does not age or move in the step that
 * creates it. While none dies, particles stay in order of birth, so front is the oldest and back
 * the newest.
 */
#include <gtest/gtest.h>

#include "particle/ParticleEmitter.h"

namespace {

using eng::ParticleConfig;
using eng::ParticleEmitter;
using eng::Vec2;

constexpr float kStep = 1.0f / 60;

ParticleConfig burst() {
    ParticleConfig c;
    c.duration = 0.5f;
    c.maxParticles = 30;
    c.life = 1.0f;
    c.emissionRate = 60;
    c.startSize = 10;
    c.endSize = 30;
    c.startColor = {1, 0, 0, 1};
    c.endColor = {0, 0, 1, 0};
    return c;
}

void run(ParticleEmitter& emitter, int frames, Vec2 at = {}) {
    for (int i = 0; i < frames; ++i) emitter.update(kStep, at);
}

TEST(ParticleEmitter, FiniteBurstStopsEmittingThenFinishesWhenTheLastParticleDies) {
    ParticleEmitter emitter(burst());
    run(emitter, 29);
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 1);  // 0.5 s
    EXPECT_FALSE(emitter.isActive());
    size_t alive = emitter.particles().size();
    EXPECT_EQ(alive, 30u);  // 60 a second for half a second, capped at 30
    EXPECT_FALSE(emitter.isFinished());
    run(emitter, 59);
    EXPECT_FALSE(emitter.isFinished());  // the last one was born at 0.5 s and lives 1 s
    run(emitter, 2);
    EXPECT_TRUE(emitter.isFinished());
}

TEST(ParticleEmitter, EndlessEmitterNeverFinishesAndRespectsTheCap) {
    ParticleConfig c = burst();
    c.duration = -1;
    c.emissionRate = 0;  // maxParticles / life = 30 a second
    c.maxParticles = 10;
    ParticleEmitter emitter(c);
    // Ten seconds are ten lifetimes, so dead particles are replaced many times over; the cap is
    // checked after each frame, as a passing breach would not show at the end.
    for (int i = 0; i < 600; ++i) {
        emitter.update(kStep, {});
        ASSERT_LE(emitter.particles().size(), 10u);
    }
    EXPECT_TRUE(emitter.isActive());
    EXPECT_EQ(emitter.particles().size(), 10u);
}

TEST(ParticleEmitter, SizeAndColourMoveFromStartToEndOverTheLife) {
    ParticleEmitter emitter(burst());
    emitter.update(kStep, {});
    ASSERT_EQ(emitter.particles().size(), 1u);
    run(emitter, 30);  // the first particle is half way through its life
    const eng::Particle& p = emitter.particles().front();
    // Half of the 1 s life: 10 + (30 - 10) x 0.5 = 20, and red, blue and alpha are midway between
    // 0 and 1.
    EXPECT_NEAR(p.size, 20, 0.01);
    EXPECT_NEAR(p.color.r, 0.5, 0.01);
    EXPECT_NEAR(p.color.b, 0.5, 0.01);
    EXPECT_NEAR(p.color.a, 0.5, 0.01);
}

TEST(ParticleEmitter, EndSizeMinusOneKeepsTheStartSize) {
    ParticleConfig c = burst();
    // -1 is a marker, not a size. The variance gives the particles different sizes, so each must
    // keep its own.
    c.endSize = -1;
    c.startSizeVar = 5;
    ParticleEmitter emitter(c);
    run(emitter, 10);
    std::vector<float> first;
    for (const auto& p : emitter.particles()) first.push_back(p.size);
    // 30 frames in all are shorter than the 1 s life, so none dies and the indices still match.
    run(emitter, 20);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(emitter.particles()[i].size, first[i]);
}

TEST(ParticleEmitter, ParticlesLeaveTheEmitterWhereItWasAndThenMoveFreely) {
    ParticleConfig c = burst();
    c.duration = -1;
    // Room for all 61 births, so the last frame still adds one at the new place.
    c.maxParticles = 100;
    c.speed = 60;
    c.angle = 0;  // to the right
    ParticleEmitter emitter(c);
    emitter.update(kStep, {100, 200});
    ASSERT_EQ(emitter.particles().size(), 1u);
    EXPECT_EQ(emitter.particles()[0].position, Vec2(100, 200));
    run(emitter, 60, {500, 500});  // the emitter moved; the first particle did not follow
    const eng::Particle& first = emitter.particles().front();
    EXPECT_NEAR(first.position.x, 100 + 60 * 60 * kStep, 0.01);
    EXPECT_NEAR(first.position.y, 200, 0.01);
    EXPECT_EQ(emitter.particles().back().position, Vec2(500, 500));
}

TEST(ParticleEmitter, AccelerationsBendTheFlight) {
    struct Case {
        const char* name;
        Vec2 gravity;
        float radial, tangential;
        Vec2 expectedVelocity;  // after a frame and a second, starting from rest
    };
    const Case cases[] = {
        {"gravity", {0, -100}, 0, 0, {0, -100 * (1 + kStep)}},
        {"radial pushes away from the origin", {}, 50, 0, {50, 0}},
        {"tangential turns anticlockwise", {}, 0, 50, {0, 50}},
    };
    for (const Case& k : cases) {
        ParticleConfig c = burst();
        c.life = 10;
        c.maxParticles = 1;
        c.sourceVar = {0, 0};
        c.gravity = k.gravity;
        c.radialAccel = k.radial;
        c.tangentialAccel = k.tangential;
        c.angle = 0;
        c.speed = 1e-3f;  // drifts right, so the radial direction is +x after a frame
        ParticleEmitter emitter(c);
        // The first step creates the particle and the second moves it off the origin. Until then
        // it has no radial direction, so radial and tangential act for the last second alone, 50 x
        // 1 = 50, while gravity also acts in the short step: -100 x (1 + 1/60) = -101.67.
        emitter.update(kStep, {});
        emitter.update(kStep, {});
        emitter.update(1.0f, {});
        const eng::Particle& p = emitter.particles().front();
        EXPECT_NEAR(p.velocity.x, k.expectedVelocity.x, 0.01) << k.name;
        EXPECT_NEAR(p.velocity.y, k.expectedVelocity.y, 0.01) << k.name;
    }
}

TEST(ParticleEmitter, VarianceSpreadsParticlesYetRunsRepeatIdentically) {
    ParticleConfig c = burst();
    c.sourceVar = {40, 10};
    c.lifeVar = 0.5f;
    ParticleEmitter a(c), b(c);
    // a runs to its end before b starts, so equal positions mean that they do not draw from one
    // common sequence.
    run(a, 20);
    run(b, 20);
    float minX = 1e9f, maxX = -1e9f;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        minX = std::min(minX, a.particles()[i].position.x);
        maxX = std::max(maxX, a.particles()[i].position.x);
        EXPECT_LE(std::abs(a.particles()[i].position.y), 10);
    }
    EXPECT_GT(maxX - minX, 20);
    EXPECT_LE(std::max(-minX, maxX), 40);
}

TEST(ParticleEmitter, SettersChangeTheRunningEmitter) {
    ParticleEmitter emitter(burst());
    emitter.setDuration(3.0f);
    emitter.setMaxParticles(400);
    emitter.setGravity({0, 100});
    EXPECT_EQ(emitter.config().duration, 3.0f);
    EXPECT_EQ(emitter.config().maxParticles, 400);
    // 2 s at 60 a second with a 1 s life keeps about 60 alive, more than the old cap of 30 would
    // allow.
    run(emitter, 120);  // past the list's own 0.5 s
    EXPECT_TRUE(emitter.isActive());
    EXPECT_GT(emitter.particles().size(), 30u);
}

}  // namespace
