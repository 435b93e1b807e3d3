/*
 * Keeps named uniform values beside a program and sends such a list to GL. The setters share one
 * lookup, so a name has a single entry, at the place where it was first set. Sending takes the
 * list as an argument, so it also works on the copy a queued draw holds; the program must already
 * be in use, since GL writes uniforms to the current one.
 */
#include "render/ProgramState.h"

#include <GLES2/gl2.h>

namespace eng {

ProgramState* ProgramState::create(ShaderProgram* program) {
    if (program == nullptr) return nullptr;
    auto* state = new ProgramState(program);
    state->autorelease();
    return state;
}

// The reference holds only until the next new name, whose push_back may move the entries. A reused
// entry takes the new kind but keeps its old values until the setter writes them.
UniformValue& ProgramState::slot(const std::string& name, UniformValue::Kind kind) {
    for (UniformValue& value : uniforms_) {
        if (value.name != name) continue;
        value.kind = kind;
        return value;
    }
    uniforms_.push_back(UniformValue{name, kind, {0, 0, 0, 0}, 0, {}});
    return uniforms_.back();
}

const UniformValue* ProgramState::findUniform(const std::string& name) const {
    for (const UniformValue& value : uniforms_)
        if (value.name == name) return &value;
    return nullptr;
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, UniformValue::Kind::kFloat).values[0] = value;
}

void ProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    UniformValue& uniform = slot(name, UniformValue::Kind::kVec2);
    uniform.values[0] = value.x;
    uniform.values[1] = value.y;
}

void ProgramState::setUniformVec4(const std::string& name, const Color4F& value) {
    UniformValue& uniform = slot(name, UniformValue::Kind::kVec4);
    uniform.values[0] = value.r, uniform.values[1] = value.g, uniform.values[2] = value.b, uniform.values[3] = value.a;
}

void ProgramState::setUniformInt(const std::string& name, int value) {
    slot(name, UniformValue::Kind::kInt).integer = value;
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    slot(name, UniformValue::Kind::kTexture).texture = texture;
}

void ProgramState::apply(ShaderProgram& program, const std::vector<UniformValue>& uniforms) {
    int unit = 1;
    for (const UniformValue& value : uniforms) {
        int location = program.uniformLocation(value.name);
        // A uniform the program lacks is skipped before it takes a unit: with textures a, b, c and
        // no b in the program, a gets 1 and c gets 2.
        if (location < 0) continue;
        switch (value.kind) {
            case UniformValue::Kind::kFloat: glUniform1f(location, value.values[0]); break;
            case UniformValue::Kind::kVec2: glUniform2fv(location, 1, value.values); break;
            case UniformValue::Kind::kVec4: glUniform4fv(location, 1, value.values); break;
            case UniformValue::Kind::kInt: glUniform1i(location, value.integer); break;
            case UniformValue::Kind::kTexture:
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, value.texture ? value.texture->getName() : 0);
                if (value.texture) value.texture->applySampling(value.texture->isLinearSampling());
                glUniform1i(location, unit++);
                // Back to unit 0, so that later binds leave this sampler's texture in place.
                glActiveTexture(GL_TEXTURE0);
                break;
        }
    }
}

}  // namespace eng
