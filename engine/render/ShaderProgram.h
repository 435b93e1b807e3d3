#pragma once

#include <map>
#include <string>

#include "base/Ref.h"

namespace eng {

// A linked GLSL ES 1.00 program. Vertex attributes are bound to fixed slots so every program can
// draw the renderer's sprite vertices: "a_position", "a_texCoord", "a_color".
class ShaderProgram : public Ref {
public:
    enum Attribute : unsigned { kPosition = 0, kTexCoord = 1, kColor = 2 };
    // The projection every vertex shader of ours multiplies by.
    static constexpr const char* kProjectionUniform = "u_projection";
    // The sampler bound to the drawn texture.
    static constexpr const char* kTextureUniform = "u_texture";

    // Null (build log reported) when a stage fails to compile or the program fails to link.
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram() override;

    // Vertices already in world space, projection only; hands "v_fragmentColor" and "v_texCoord" on.
    static const char* standardVertexSource();
    // Texture times vertex colour.
    static const char* spriteFragmentSource();
    // The vertex colour alone: what the sprite program gives over a plain white texture, without
    // sampling it.
    static const char* colorFragmentSource();
    // For stencil passes: drops texels whose alpha is at or below "u_alphaThreshold".
    static const char* alphaTestFragmentSource();
    // Fragment text that states no default float precision gets "precision lowp float".
    static std::string withDefaultPrecision(const std::string& fragmentSource);

    unsigned getName() const { return name_; }
    // -1 when the program has no active uniform of that name.
    int uniformLocation(const std::string& name);

private:
    ShaderProgram() = default;
    bool build(const std::string& vertexSource, const std::string& fragmentSource);

    unsigned name_ = 0;
    std::map<std::string, int> locations_;
};

}  // namespace eng
