#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "math/Color.h"
#include "math/Vec2.h"
#include "render/ShaderProgram.h"
#include "render/Texture2D.h"

namespace eng {

// One uniform's value, kept until the program draws.
struct UniformValue {
    enum class Kind { kFloat, kVec2, kVec4, kInt, kTexture };
    std::string name;
    Kind kind = Kind::kFloat;
    float values[4] = {0, 0, 0, 0};
    int integer = 0;
    RefPtr<Texture2D> texture;
};

// A program and the uniform values a node draws it with. Values are copied into each draw
// command, so changing them later never alters drawing already queued.
class ProgramState : public Ref {
public:
    static ProgramState* create(ShaderProgram* program);

    ShaderProgram* getProgram() const { return program_.get(); }
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec4(const std::string& name, const Color4F& value);
    void setUniformInt(const std::string& name, int value);
    // Samplers take texture units from 1 up, in the order first set; unit 0 is the drawn texture.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    const std::vector<UniformValue>& getUniforms() const { return uniforms_; }
    // Null when the name was never set.
    const UniformValue* findUniform(const std::string& name) const;

    // Sends the values to the program in use.
    static void apply(ShaderProgram& program, const std::vector<UniformValue>& uniforms);

private:
    explicit ProgramState(ShaderProgram* program) : program_(program) {}
    UniformValue& slot(const std::string& name, UniformValue::Kind kind);

    RefPtr<ShaderProgram> program_;
    std::vector<UniformValue> uniforms_;
};

}  // namespace eng
