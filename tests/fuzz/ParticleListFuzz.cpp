// Particle lists: a list made playable runs frames in bounded time and memory.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "particle/ParticleConfig.h"
#include "particle/ParticleEmitter.h"
#include "platform/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = eng::PlistReader::parse(fuzz::text(data, size));
    if (!list) return 0;
    eng::ParticleConfig config = eng::ParticleConfig::fromPlist(*list);
    // This has to come before the emitter is built from the config, since the bound checked below
    // is promised only for a playable list.
    config.makePlayable();
    eng::ParticleEmitter emitter(config);
    // Thirty frames of 1/60 s make half a second of play. The count is checked after each update,
    // so a brief overshoot is caught even if it has gone by the last frame.
    for (int frame = 0; frame < 30; ++frame) {
        emitter.update(1.0f / 60, {512, 384});
        if (emitter.particles().size() > static_cast<std::size_t>(eng::ParticleConfig::kMostParticles)) {
            std::fprintf(stderr, "%zu particles alive\n", emitter.particles().size());
            std::abort();
        }
    }
    return 0;
}
