#pragma once

#include <gtest/gtest.h>

#include <string>

#include "render/Image.h"

namespace kit {

// Succeeds when both frames have the same size and no channel of any pixel differs by more than
// `tolerance` (0 = exact). Otherwise the failure says how many pixels differ and by how much, and
// when `differencePath` is given a PNG is written there: differing pixels red, the rest the
// expected frame dimmed, so the place of the fault shows at a glance.
::testing::AssertionResult framesMatch(const eng::Image& actual, const eng::Image& expected, int tolerance = 0,
                                       const std::string& differencePath = "");

}  // namespace kit
