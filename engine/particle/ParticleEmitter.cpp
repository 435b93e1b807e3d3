/*
 * Simulates particles step by step. An update ages the pool, drops the dead and, while active,
 * turns the emission rate into whole new particles, which first move on the next update. Emission
 * draws a particle's start and end values once and stores per-second changes, so ageing needs no
 * further random numbers.
 */
#include "particle/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Channels draw in the order r, g, b, a; with a fixed seed, changing the order or number of draws
// alters the effect.
Color4F varied(const Color4F& base, const Color4F& var, ParticleRandom& random) {
    return {clamp01(base.r + var.r * random.symmetric()), clamp01(base.g + var.g * random.symmetric()),
            clamp01(base.b + var.b * random.symmetric()), clamp01(base.a + var.a * random.symmetric())};
}

Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

}  // namespace

void ParticleEmitter::update(float dt, Vec2 emitterPosition) {
    for (Particle& particle : particles_) age(particle, dt);
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
    if (!active_) return;

    // Fractions carry over between updates: at 30 a second and a dt of 1/60, the debt grows by
    // 0.5, giving one particle every second update.
    emitDebt_ += config_.effectiveEmissionRate() * dt;
    while (emitDebt_ >= 1) {
        if (static_cast<int>(particles_.size()) >= config_.maxParticles) {
            emitDebt_ = 0;  // a full pool does not save up a burst for later
            break;
        }
        emit(emitterPosition);
        emitDebt_ -= 1;
    }
    // Counted after emission, so the update that reaches the duration still emits for its full dt.
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
}

void ParticleEmitter::age(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return;
    Vec2 radial = (p.position - p.origin).normalized();
    Vec2 tangential{-radial.y, radial.x};
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
    p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
               clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

void ParticleEmitter::emit(Vec2 emitterPosition) {
    const ParticleConfig& c = config_;
    float life = c.life + c.lifeVar * random_.symmetric();
    // Leaves before the divisions by life below; the caller still takes one off the debt, so its
    // loop ends.
    if (life <= 0) return;
    Particle p;
    p.timeToLive = life;
    p.origin = emitterPosition;
    p.position = emitterPosition + Vec2{c.sourceVar.x * random_.symmetric(), c.sourceVar.y * random_.symmetric()};

    p.color = varied(c.startColor, c.startColorVar, random_);
    p.colorDelta = perSecond(p.color, varied(c.endColor, c.endColorVar, random_), life);

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random_.symmetric());
    // With -1 the particle keeps its varied start size: endSizeVar is ignored and sizeDelta comes
    // out as 0.
    float endSize = c.endSize == -1 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * random_.symmetric());
    p.sizeDelta = (endSize - p.size) / life;

    p.rotation = c.startSpin + c.startSpinVar * random_.symmetric();
    p.rotationDelta = (c.endSpin + c.endSpinVar * random_.symmetric() - p.rotation) / life;

    // At 90 degrees the cosine is about 0 and the sine 1, so a positive speed sends the particle
    // along +y.
    float radians = (c.angle + c.angleVar * random_.symmetric()) * 3.14159265358979323846f / 180.0f;
    float speed = c.speed + c.speedVar * random_.symmetric();
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVar * random_.symmetric();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random_.symmetric();
    particles_.push_back(p);
}

}  // namespace eng
