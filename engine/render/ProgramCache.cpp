/*
 * One shared map holds the references; a lookup that misses picks a fragment source by name,
 * builds the program and stores it.
 */
#include "render/ProgramCache.h"

namespace eng {

ProgramCache& ProgramCache::getInstance() {
    static ProgramCache cache;
    return cache;
}

void ProgramCache::addProgram(ShaderProgram* program, const std::string& name) { programs_[name] = program; }

ShaderProgram* ProgramCache::getProgram(const std::string& name) {
    auto found = programs_.find(name);
    // A program added under an engine name is found here, ahead of the built-in sources.
    if (found != programs_.end()) return found->second.get();
    const char* fragment = name == kSpriteProgram      ? ShaderProgram::spriteFragmentSource()
                           : name == kAlphaTestProgram ? ShaderProgram::alphaTestFragmentSource()
                           : name == kColorProgram     ? ShaderProgram::colorFragmentSource()
                                                       : nullptr;
    if (fragment == nullptr) return nullptr;
    ShaderProgram* program = ShaderProgram::create(ShaderProgram::standardVertexSource(), fragment);
    // A null result is not stored, so the next request tries again.
    if (program != nullptr) programs_[name] = program;
    return program;
}

// Engine names build afresh when next asked for; other programs must be added again.
void ProgramCache::removeAllPrograms() { programs_.clear(); }

}  // namespace eng
