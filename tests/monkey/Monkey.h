#pragma once

#include <cstdint>
#include <string>

namespace monkey {

// A replay of random input in the 1024 x 768 design box, the same text for the same seed: taps
// (half of them near where the screens put their buttons, some in quick runs on one button),
// drags, scribbles, tilts, back keys and trips to the background. It plays for at least `seconds`
// of game time and dumps the running scene every 2 s as "monkey-NNN.txt", so a run tells which
// screens it reached.
std::string randomReplay(std::uint32_t seed, double seconds);

}  // namespace monkey
