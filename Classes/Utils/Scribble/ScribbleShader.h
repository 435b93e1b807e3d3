#pragma once

// The brush's fragment stage: the brush's alpha says where a dab lands, the target picture under
// that spot gives the colour, and the brush's blend factors decide between painting and erasing.
inline constexpr const char* ScribbleShader_frag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int v_solid_brush;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec2 inTarget = (v_texCoord_target + v_texCoord * v_texSize_brush) / v_texSize_target;
    vec4 target = texture2D(s_texture_target, inTarget);
    if (target.a < f_alpha_value_target) discard;
    vec4 colour = v_fragmentColor * target;
    if (v_solid_brush != 0) {
        gl_FragColor = colour;
    } else {
        gl_FragColor = vec4(colour.rgb, colour.a * distance(v_texCoord, vec2(0.0, 0.0)) / 2.0);
    }
}
)";
