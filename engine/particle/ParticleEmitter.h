#pragma once

#include <vector>

#include "math/Color.h"
#include "math/Vec2.h"
#include "particle/ParticleConfig.h"
#include "particle/ParticleRandom.h"

namespace eng {

// One live particle; positions are in the space the emitter is given in (the world).
struct Particle {
    Vec2 position, velocity;
    Vec2 origin;  // where it was emitted: radial and tangential pulls are taken from here
    Color4F color, colorDelta;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;  // degrees, clockwise
    float radialAccel = 0, tangentialAccel = 0;
    float timeToLive = 0;
};

// The simulation of a gravity-mode particle system, free of any drawing. Particles leave the
// emitter's position of the moment and then move on their own.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleConfig& config) : config_(config) {}

    // Ages the live particles by dt, then emits at `emitterPosition` while the duration runs.
    void update(float dt, Vec2 emitterPosition);

    const std::vector<Particle>& particles() const { return particles_; }
    // Still emitting: the duration has not run out (or is endless).
    bool isActive() const { return active_; }
    // Done emitting and every particle has died.
    bool isFinished() const { return !active_ && particles_.empty(); }

    const ParticleConfig& config() const { return config_; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setMaxParticles(int count) { config_.maxParticles = count; }
    void setGravity(Vec2 gravity) { config_.gravity = gravity; }

private:
    void age(Particle& particle, float dt) const;
    void emit(Vec2 emitterPosition);

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitDebt_ = 0;  // particles owed by the emission rate so far
    bool active_ = true;
};

}  // namespace eng
