#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Log.h"
#include "render/Image.h"
#include "render/ProgramCache.h"

namespace eng {
namespace {

// 16-bit indices reach 65536 vertices: 16384 quads a draw call.
constexpr std::size_t kQuadsPerCall = 16383;
constexpr const char* kAlphaThresholdUniform = "u_alphaThreshold";

}  // namespace

Renderer& Renderer::getInstance() {
    static Renderer renderer;
    return renderer;
}

Texture2D* Renderer::whiteTexture() {
    if (!white_) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        Image* image = Image::create();
        image->initWithRawData(pixel, sizeof pixel, 1, 1, 8, true);
        white_ = Texture2D::create(*image);
    }
    return white_.get();
}

void Renderer::drawQuads(const SpriteQuad* quads, std::size_t count, Texture2D* texture, BlendFunc blend,
                         const ProgramState* state) {
    if (count == 0) return;
    ShaderProgram* program = state != nullptr ? state->getProgram() : nullptr;
    std::vector<UniformValue> uniforms = state != nullptr ? state->getUniforms() : std::vector<UniformValue>{};
    if (stencilProgram_) {
        program = stencilProgram_.get();
        uniforms.clear();
        if (stencilThreshold_ < 1) uniforms.push_back({kAlphaThresholdUniform, UniformValue::Kind::kFloat,
                                                       {stencilThreshold_, 0, 0, 0}, 0, {}});
    }
    if (program == nullptr) program = ProgramCache::getInstance().getProgram(ProgramCache::kSpriteProgram);
    if (texture == nullptr) texture = whiteTexture();
    Command* last = commands_.empty() ? nullptr : &commands_.back();
    bool joins = last != nullptr && last->kind == Command::Kind::kQuads && last->texture.get() == texture &&
                 last->program.get() == program && last->blend == blend && last->uniforms.empty() &&
                 uniforms.empty();
    if (!joins) {
        Command command;
        command.texture = texture;
        command.program = program;
        command.uniforms = std::move(uniforms);
        command.blend = blend;
        command.firstQuad = quads_.size();
        commands_.push_back(std::move(command));
    }
    quads_.insert(quads_.end(), quads, quads + count);
    commands_.back().quadCount += count;
}

void Renderer::addCommand(std::function<void()> command) {
    Command entry;
    entry.kind = Command::Kind::kCustom;
    entry.custom = std::move(command);
    commands_.push_back(std::move(entry));
}

void Renderer::pushTarget(const RenderTarget& target) {
    addCommand([this, target] {
        targets_.push_back(target);
        applyTarget(target);
    });
}

void Renderer::popTarget() {
    addCommand([this] {
        if (!targets_.empty()) targets_.pop_back();
        if (!targets_.empty()) applyTarget(targets_.back());
    });
}

void Renderer::clear(const Color4F& color) {
    addCommand([color] {
        glClearColor(color.r, color.g, color.b, color.a);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    });
}

void Renderer::applyTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    target.projection(projection_);
}

void Renderer::beginClipStencil(float alphaThreshold) {
    ++clipDepth_;
    stencilThreshold_ = alphaThreshold;
    stencilProgram_ = ProgramCache::getInstance().getProgram(
        alphaThreshold < 1 ? ProgramCache::kAlphaTestProgram : ProgramCache::kSpriteProgram);
    addCommand([this] {
        clips_.push_back({});
        GLuint bit = 1u << (clips_.size() - 1);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    });
}

void Renderer::beginClipContent(bool inverted) {
    stencilProgram_.reset();
    addCommand([this, inverted] {
        if (!clips_.empty()) clips_.back().inverted = inverted;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyClipTest();
    });
}

void Renderer::endClip() {
    --clipDepth_;
    addCommand([this] {
        if (!clips_.empty()) clips_.pop_back();
        applyClipTest();
    });
}

void Renderer::applyClipTest() {
    if (clips_.empty()) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        return;
    }
    GLuint mask = 0, reference = 0;
    for (std::size_t level = 0; level < clips_.size(); ++level) {
        mask |= 1u << level;
        if (!clips_[level].inverted) reference |= 1u << level;
    }
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::execute() {
    std::vector<Command> commands;
    std::vector<SpriteQuad> quads;
    commands.swap(commands_);
    quads.swap(quads_);
    lastDrawCalls_ = 0;
    for (const Command& command : commands) {
        if (command.kind == Command::Kind::kCustom) {
            command.custom();
            continue;
        }
        for (std::size_t done = 0; done < command.quadCount; done += kQuadsPerCall)
            drawBatch(command, &quads[command.firstQuad + done], std::min(kQuadsPerCall, command.quadCount - done));
    }
}

void Renderer::drawBatch(const Command& command, const SpriteQuad* quads, std::size_t count) {
    if (indices_.empty()) {
        indices_.reserve(kQuadsPerCall * 6);
        for (unsigned short i = 0; i < kQuadsPerCall; ++i) {
            auto base = static_cast<unsigned short>(i * 4);
            for (unsigned short corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<unsigned short>(base + corner));
        }
    }
    ShaderProgram& program = *command.program;
    glUseProgram(program.getName());
    glUniformMatrix4fv(program.uniformLocation(ShaderProgram::kProjectionUniform), 1, GL_FALSE, projection_);
    glUniform1i(program.uniformLocation(ShaderProgram::kTextureUniform), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, command.texture->getName());
    ProgramState::apply(program, command.uniforms);
    glEnable(GL_BLEND);
    glBlendFunc(command.blend.src, command.blend.dst);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const SpriteVertex* first = &quads->bl;
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), &first->x);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), &first->u);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex), &first->color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, indices_.data());
    ++lastDrawCalls_;
}

void Renderer::releaseGlResources() {
    commands_.clear();
    quads_.clear();
    targets_.clear();
    clips_.clear();
    clipDepth_ = 0;
    stencilProgram_.reset();
    white_.reset();
}

}  // namespace eng
