#pragma once

#include <GLES2/gl2.h>

namespace eng {

// Source and destination factors from the GL set (GL_ZERO, GL_ONE, GL_SRC_ALPHA, ...).
struct BlendFunc {
    unsigned src = GL_ONE;
    unsigned dst = GL_ONE_MINUS_SRC_ALPHA;

    // Premultiplied pictures over what is there: every texture's default.
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    // Straight-alpha colour over what is there: colour layers.
    static constexpr BlendFunc alphaBlended() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
    // Replaces what is there: drawn with blending off (an opaque picture at full opacity).
    static constexpr BlendFunc opaque() { return {GL_ONE, GL_ZERO}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

}  // namespace eng
