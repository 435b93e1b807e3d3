#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// Synthesises the mono samples of a sound entry by its "kind" (click, pop, tone, right, wrong,
// success, fail, whoosh, bark, ready, go, sizzle, loop); throws on an unknown kind.
std::vector<float> synthesise(const Entry& sound);

// Encodes samples as a constant-rate MP3 (no tag frames) and writes it.
void writeMp3(const std::vector<float>& samples, const std::string& path);

}  // namespace assetgen
