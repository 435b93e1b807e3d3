#pragma once

#include <map>
#include <string>

#include "base/RefPtr.h"
#include "render/ShaderProgram.h"

namespace eng {

// Shader programs by name. The engine's own programs are built on first use under the names below.
class ProgramCache {
public:
    static constexpr const char* kSpriteProgram = "eng.sprite";
    static constexpr const char* kAlphaTestProgram = "eng.alphaTest";
    static constexpr const char* kColorProgram = "eng.color";

    static ProgramCache& getInstance();

    // Adding under a name that is taken replaces the program held there.
    void addProgram(ShaderProgram* program, const std::string& name);
    // Null when nothing is filed under the name (the engine's names always answer).
    ShaderProgram* getProgram(const std::string& name);
    // Drops every program (the GL context is going away).
    void removeAllPrograms();

private:
    ProgramCache() = default;
    std::map<std::string, RefPtr<ShaderProgram>> programs_;
};

}  // namespace eng
