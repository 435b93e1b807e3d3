#pragma once

#include <string>

namespace eng {
class Animation;
}  // namespace eng

// Animations from numbered picture files, the way every screen names its frames.
class NumberedFrames {
public:
    // The pictures prefix + k + suffix for k = first..last, `delay` seconds each, played `loops`
    // times (eng::Animation::kLoopForever: endless). A missing picture is left out after the
    // engine's report naming it.
    static eng::Animation* animation(const std::string& prefix, int first, int last, const std::string& suffix,
                                     float delay, unsigned loops = 1);
};
