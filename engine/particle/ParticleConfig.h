#pragma once

#include <string>
#include <vector>

#include "math/Color.h"
#include "math/Vec2.h"

namespace eng {

class PlistValue;

// What a particle list describes (gravity mode). Angles in degrees, 90 = up; sizes in points;
// colours 0..1; durations in seconds.
struct ParticleConfig {
    float duration = -1;  // -1: emits for ever
    int maxParticles = 0;
    float life = 1, lifeVar = 0;
    float emissionRate = 0;  // particles a second; 0: maxParticles / life
    float startSize = 0, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // endSize -1: the start size throughout
    Color4F startColor{1, 1, 1, 1}, startColorVar;
    Color4F endColor{1, 1, 1, 1}, endColorVar;
    float angle = 90, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    Vec2 source, sourceVar;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    int blendSrc = 1, blendDst = 771;  // ONE, ONE_MINUS_SRC_ALPHA
    std::string texture;                // picture file relative to the list

    // Far more particles than any list needs, and the most one can start in a second.
    static constexpr int kMostParticles = 4000;
    static constexpr float kMostEmissionRate = 60.0f * kMostParticles;

    // From a particle list's dictionary; absent keys keep the defaults above.
    static ParticleConfig fromPlist(const PlistValue& list);
    // Brings the count, life, rate and duration to finite values a frame can afford; the keys
    // it had to change, comma-separated, or "" when the list was playable as it stood.
    std::string makePlayable();

    float effectiveEmissionRate() const {
        if (emissionRate > 0) return emissionRate;
        return life > 0 ? static_cast<float>(maxParticles) / life : 0;
    }
};

}  // namespace eng
