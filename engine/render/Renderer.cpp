#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <iterator>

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

namespace {

bool fullyOpaque(const SpriteQuad* quads, std::size_t count) {
    for (const SpriteQuad* q = quads; q != quads + count; ++q)
        if ((q->bl.color.a & q->br.color.a & q->tl.color.a & q->tr.color.a) != 255) return false;
    return true;
}

}  // namespace

void Renderer::drawQuads(const SpriteQuad* quads, std::size_t count, Texture2D* texture, BlendFunc blend,
                         const ProgramState* state) {
    if (count == 0) return;
    if (texture == nullptr) texture = whiteTexture();
    // An opaque picture at full opacity covers what is under it whichever way it is blended:
    // the blend is skipped, which the software rasteriser fills markedly faster.
    if (state == nullptr && !stencilProgram_ && texture->isOpaque() &&
        (blend == BlendFunc::premultiplied() || blend == BlendFunc::alphaBlended()) && fullyOpaque(quads, count))
        blend = BlendFunc::opaque();
    ShaderProgram* program = state != nullptr ? state->getProgram() : nullptr;
    std::vector<UniformValue> uniforms = state != nullptr ? state->getUniforms() : std::vector<UniformValue>{};
    if (stencilProgram_) {
        program = stencilProgram_.get();
        uniforms.clear();
        if (stencilThreshold_ < 1) uniforms.push_back({kAlphaThresholdUniform, UniformValue::Kind::kFloat,
                                                       {stencilThreshold_, 0, 0, 0}, 0, {}});
    }
    if (program == nullptr) program = ProgramCache::getInstance().getProgram(ProgramCache::kSpriteProgram);
    std::vector<std::uint64_t> versions{texture->getContentVersion()};
    for (const UniformValue& uniform : uniforms)
        if (uniform.texture) versions.push_back(uniform.texture->getContentVersion());
    Command* last = commands_.empty() ? nullptr : &commands_.back();
    bool joins = last != nullptr && last->kind == Command::Kind::kQuads && last->texture.get() == texture &&
                 last->versions == versions && last->program.get() == program && last->blend == blend &&
                 last->uniforms.empty() && uniforms.empty();
    if (!joins) {
        Command command;
        command.texture = texture;
        command.program = program;
        command.uniforms = std::move(uniforms);
        command.versions = std::move(versions);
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
    comparable_ = false;
}

void Renderer::addStateCommand(std::function<void()> command, const StateKey& key) {
    Command entry;
    entry.kind = Command::Kind::kState;
    entry.custom = std::move(command);
    entry.key = key;
    commands_.push_back(std::move(entry));
}

void Renderer::pushTarget(const RenderTarget& target) {
    // A frame that draws into a canvas changes the canvas even when its own commands repeat.
    if (targetDepth_++ > 0) comparable_ = false;
    addStateCommand([this, target] {
        targets_.push_back(target);
        applyTarget(target);
    }, {1, static_cast<float>(target.framebuffer), static_cast<float>(target.x), static_cast<float>(target.y),
        static_cast<float>(target.width), static_cast<float>(target.height), target.area.width, target.area.height});
}

void Renderer::popTarget() {
    if (targetDepth_ > 0) --targetDepth_;
    addStateCommand([this] {
        if (!targets_.empty()) targets_.pop_back();
        if (!targets_.empty()) applyTarget(targets_.back());
    }, {2});
}

void Renderer::clear(const Color4F& color) {
    addStateCommand([color] {
        glClearColor(color.r, color.g, color.b, color.a);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }, {3, color.r, color.g, color.b, color.a});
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
    addStateCommand([this] {
        clips_.push_back({});
        GLuint bit = 1u << (clips_.size() - 1);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    }, {4, alphaThreshold});
}

void Renderer::beginClipContent(bool inverted) {
    stencilProgram_.reset();
    addStateCommand([this, inverted] {
        if (!clips_.empty()) clips_.back().inverted = inverted;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyClipTest();
    }, {5, inverted ? 1.0f : 0.0f});
}

void Renderer::endClip() {
    --clipDepth_;
    addStateCommand([this] {
        if (!clips_.empty()) clips_.pop_back();
        applyClipTest();
    }, {6});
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
    comparable_ = true;
    run(commands, quads);
}

bool Renderer::executeFrame() {
    const bool comparable = comparable_;
    comparable_ = true;
    if (skipUnchanged_ && comparable && lastFrameValid_ && sameAsLastFrame()) {
        commands_.clear();
        quads_.clear();
        lastDrawCalls_ = 0;
        return false;
    }
    std::vector<Command> commands;
    std::vector<SpriteQuad> quads;
    commands.swap(commands_);
    quads.swap(quads_);
    run(commands, quads);
    lastCommands_ = std::move(commands);
    lastQuads_ = std::move(quads);
    lastFrameValid_ = comparable;
    return true;
}

void Renderer::run(const std::vector<Command>& commands, const std::vector<SpriteQuad>& quads) {
    lastDrawCalls_ = 0;
    for (const Command& command : commands) {
        if (command.kind != Command::Kind::kQuads) {
            command.custom();
            continue;
        }
        for (std::size_t done = 0; done < command.quadCount; done += kQuadsPerCall)
            drawBatch(command, &quads[command.firstQuad + done], std::min(kQuadsPerCall, command.quadCount - done));
    }
}

namespace {

bool sameUniform(const UniformValue& a, const UniformValue& b) {
    return a.name == b.name && a.kind == b.kind && std::equal(std::begin(a.values), std::end(a.values), b.values) &&
           a.integer == b.integer && a.texture == b.texture;
}

}  // namespace

bool Renderer::sameAsLastFrame() const {
    if (commands_.size() != lastCommands_.size() || quads_.size() != lastQuads_.size()) return false;
    if (!quads_.empty() && std::memcmp(quads_.data(), lastQuads_.data(), quads_.size() * sizeof(SpriteQuad)) != 0)
        return false;
    return std::equal(commands_.begin(), commands_.end(), lastCommands_.begin(), [](const Command& a, const Command& b) {
        return a.kind == b.kind && a.texture == b.texture && a.program == b.program && a.versions == b.versions &&
               a.blend == b.blend && a.firstQuad == b.firstQuad && a.quadCount == b.quadCount && a.key == b.key &&
               std::equal(a.uniforms.begin(), a.uniforms.end(), b.uniforms.begin(), b.uniforms.end(), sameUniform);
    });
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
    if (command.blend == BlendFunc::opaque()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(command.blend.src, command.blend.dst);
    }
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
    lastCommands_.clear();
    lastQuads_.clear();
    lastFrameValid_ = false;
    targetDepth_ = 0;
    comparable_ = true;
    targets_.clear();
    clips_.clear();
    clipDepth_ = 0;
    stencilProgram_.reset();
    white_.reset();
}

}  // namespace eng
