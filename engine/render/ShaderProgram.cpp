/*
 * Builds GL programs from shader text and holds the engine's stock sources. The fragment source
 * first gets a default precision, then both stages are compiled and linked; a compile or link
 * failure is logged and gives the caller null. Attribute slots are fixed before linking, while
 * uniform locations are looked up by name on first use and kept. Building, lookup and destruction
 * all call GL, so each needs the context current.
 */
#include "render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "base/Log.h"

namespace eng {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminator and is 0 when there is no log; one zero byte is then kept
    // so the result is an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object, so it is read before the delete.
    eng::log("%s shader failed to compile: %s", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
}

// A remainder shorter than the prefix simply does not match. `at` may equal the text's size but
// not exceed it, or compare throws.
bool startsWith(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* program = new ShaderProgram();
    if (!program->build(vertexSource, withDefaultPrecision(fragmentSource))) {
        // After a failed link the destructor also frees the program object.
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (name_ != 0) glDeleteProgram(name_);
}

bool ShaderProgram::build(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    // A failed vertex stage leaves this 0 too, so one test below covers both failures.
    GLuint fragment = vertex != 0 ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        return false;
    }
    name_ = glCreateProgram();
    glAttachShader(name_, vertex);
    glAttachShader(name_, fragment);
    // Bindings take effect only at link time, so they must come before glLinkProgram.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kTexCoord, "a_texCoord");
    glBindAttribLocation(name_, kColor, "a_color");
    glLinkProgram(name_);
    // Attached shaders are only marked for deletion here; GL keeps them until the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    eng::log("shader program failed to link: %s", infoLog(name_, true).c_str());
    return false;
}

int ShaderProgram::uniformLocation(const std::string& name) {
    auto found = locations_.find(name);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(name_, name.c_str());
    // A name the program does not use gives -1, which is kept as well, so GL is asked once per
    // name.
    locations_.emplace(name, location);
    return location;
}

// GLSL ES gives fragment shaders no default float precision. For a source starting with "#version
// 100" and a newline, the statement goes in at offset 13, the start of the second line.
std::string ShaderProgram::withDefaultPrecision(const std::string& fragmentSource) {
    if (fragmentSource.find("precision") != std::string::npos) return fragmentSource;
    // "#version" and "#extension" must stay ahead of any statement.
    std::size_t at = 0;
    while (startsWith(fragmentSource, at, "#version") || startsWith(fragmentSource, at, "#extension")) {
        std::size_t end = fragmentSource.find('\n', at);
        at = end == std::string::npos ? fragmentSource.size() : end + 1;
    }
    std::string out = fragmentSource;
    out.insert(at, "precision lowp float;\n");
    return out;
}

const char* ShaderProgram::standardVertexSource() {
    return "attribute vec4 a_position;\n"
           "attribute vec2 a_texCoord;\n"
           "attribute vec4 a_color;\n"
           "uniform mat4 u_projection;\n"
           "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "void main() {\n"
           "    gl_Position = u_projection * a_position;\n"
           "    v_fragmentColor = a_color;\n"
           "    v_texCoord = a_texCoord;\n"
           "}\n";
}

const char* ShaderProgram::spriteFragmentSource() {
    return "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "void main() {\n"
           "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
           "}\n";
}

const char* ShaderProgram::colorFragmentSource() {
    return "varying vec4 v_fragmentColor;\n"
           "void main() {\n"
           "    gl_FragColor = v_fragmentColor;\n"
           "}\n";
}

// A discarded texel writes no stencil either, so a mark can follow the picture's shape. The test
// uses the texel's own alpha, before the vertex colour: at threshold 0.5, alpha 0.5 is dropped and
// 0.6 stays.
const char* ShaderProgram::alphaTestFragmentSource() {
    return "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "uniform float u_alphaThreshold;\n"
           "void main() {\n"
           "    vec4 texel = texture2D(u_texture, v_texCoord);\n"
           "    if (texel.a <= u_alphaThreshold) discard;\n"
           "    gl_FragColor = v_fragmentColor * texel;\n"
           "}\n";
}

}  // namespace eng
