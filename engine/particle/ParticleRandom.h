#pragma once

#include <cstdint>

namespace eng {

// The particle systems' own generator (xorshift32), kept apart from the game's random streams so
// effects never shift the game's draws. Fixed seed: the same effect looks the same every run.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}

    // Uniform in [-1, 1].
    float symmetric() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace eng
