#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include "base/Log.h"
#include "render/BoxSubtract.h"
#include "render/CanvasInk.h"
#include "render/ClipMarks.h"
#include "render/Image.h"
#include "render/OpaqueCover.h"
#include "render/ProgramCache.h"
#include "render/RectanglePixels.h"
#include "render/TexelToPixel.h"

namespace eng {
namespace {

// 16-bit indices reach 65536 vertices: 16384 quads a draw call.
constexpr std::size_t kQuadsPerCall = 16383;
constexpr const char* kAlphaThresholdUniform = "u_alphaThreshold";
// The first number of a state command's key.
enum StateKind { kPushTarget = 1, kPopTarget, kClear, kClipStencil, kClipContent, kEndClip };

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

// One colour at every corner: interpolating it gives the same value whatever program draws it
// (the rasteriser rounds a varying gradient differently from one program to another).
bool evenlyColored(const SpriteQuad* quads, std::size_t count) {
    return std::all_of(quads, quads + count, [](const SpriteQuad& q) {
        return q.bl.color == q.br.color && q.bl.color == q.tl.color && q.bl.color == q.tr.color;
    });
}

// The engine's programs, looked up once a pass. The sprite and plain colour programs each draw
// the quad's own picture in its colour; the sprite and alpha-test programs sample their picture
// where the quad puts it and nowhere else.
struct OwnPrograms {
    const ShaderProgram* sprite = ProgramCache::getInstance().getProgram(ProgramCache::kSpriteProgram);
    const ShaderProgram* color = ProgramCache::getInstance().getProgram(ProgramCache::kColorProgram);
    const ShaderProgram* alphaTest = ProgramCache::getInstance().getProgram(ProgramCache::kAlphaTestProgram);
    bool drew(const RefPtr<ShaderProgram>& program) const { return program.get() == sprite || program.get() == color; }
    bool samplesWhereDrawn(const RefPtr<ShaderProgram>& program) const {
        return program.get() == sprite || program.get() == alphaTest;
    }
};

// Whether a fully transparent source leaves the target as it was under these factors.
bool keepsTargetUnderNothing(BlendFunc blend) {
    return blend.dst == GL_ONE || blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ONE_MINUS_SRC_COLOR;
}

// A quad of the sprite program that leaves every pixel as it was: no colour at all, or a straight
// alpha of zero blended by it.
bool invisible(const SpriteQuad& q, BlendFunc blend) {
    const Color4B* colors[4] = {&q.bl.color, &q.br.color, &q.tl.color, &q.tr.color};
    const bool noAlpha = std::all_of(colors, colors + 4, [](const Color4B* c) { return c->a == 0; });
    if (!noAlpha) return false;
    const bool noColor = std::all_of(colors, colors + 4, [](const Color4B* c) { return c->r == 0 && c->g == 0 && c->b == 0; });
    if (noColor && keepsTargetUnderNothing(blend)) return true;
    return blend.src == GL_SRC_ALPHA && (blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ONE);
}

std::vector<PixelBox> outerPixels(const SpriteQuad& q, const RenderTarget& target);
long areaOf(const std::vector<PixelBox>& boxes);

// Whether drawing a quad only through `boxes` leaves out most of its box. A mark whose ink fills
// most of its box is drawn whole: its bands would cost the rasteriser more than the pixels they
// save, and would leave no room to cut it round what earlier marks surely set.
bool leavesMostOut(const std::vector<PixelBox>& boxes, const SpriteQuad& quad, const RenderTarget& target) {
    return 2 * areaOf(boxes) < areaOf(outerPixels(quad, target));
}

}  // namespace

CanvasInk* Renderer::inkedCanvas(BlendFunc blend, bool ownProgram) {
    CanvasInk* ink = queuedTargets_.empty() ? nullptr : queuedTargets_.back().ink;
    // A mark writes no colour; a source taken nowhere leaves a transparent texel so.
    if (ink == nullptr || stencilProgram_ || blend.src == GL_ZERO) return nullptr;
    // A program of outside code may put its vertices anywhere.
    if (!ownProgram) {
        ink->fill();
        return nullptr;
    }
    return ink;
}

void Renderer::addInk(CanvasInk& ink, const SpriteQuad& quad, std::optional<std::vector<PixelBox>> place,
                      const InkRows* sourceInk) {
    const float xs[4] = {quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x}, ys[4] = {quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y};
    const auto finite = [](float v) { return std::isfinite(v); };
    if (!std::all_of(xs, xs + 4, finite) || !std::all_of(ys, ys + 4, finite)) {
        ink.fill();
        return;
    }
    const RenderTarget& target = queuedTargets_.back();
    if (!place && sourceInk != nullptr) place = inkReach(quad, *sourceInk, target);
    for (const PixelBox& box : place ? *place : outerPixels(quad, target)) ink.add(box);
}

void Renderer::drawQuads(const SpriteQuad* quads, std::size_t count, Texture2D* texture, BlendFunc blend,
                         const ProgramState* state) {
    if (count == 0) return;
    // An even plain colour draws without sampling: the same pixels for a good part of the fill cost.
    const bool plainColor = texture == nullptr && evenlyColored(quads, count);
    if (texture == nullptr) texture = whiteTexture();
    // An opaque picture at full opacity covers what is under it whichever way it is blended:
    // the blend is skipped, which the software rasteriser fills markedly faster.
    if (state == nullptr && !stencilProgram_ && texture->isOpaque() &&
        (blend == BlendFunc::premultiplied() || blend == BlendFunc::alphaBlended()) && fullyOpaque(quads, count))
        blend = BlendFunc::opaque();
    Command command;
    command.texture = texture;
    command.blend = blend;
    command.program = state != nullptr ? state->getProgram() : nullptr;
    if (state != nullptr) command.uniforms = state->getUniforms();
    if (stencilProgram_) {
        command.program = stencilProgram_;
        command.uniforms.clear();
        if (stencilThreshold_ < 1) command.uniforms.push_back({kAlphaThresholdUniform, UniformValue::Kind::kFloat,
                                                               {stencilThreshold_, 0, 0, 0}, 0, {}});
    }
    // Only the sprite program is known to draw nothing where the texture is empty. A mark tested
    // at a threshold of zero or more sets no bit where the texels have no alpha; untested, or below
    // zero, every texel marks.
    const bool mayBeInvisible = !stencilProgram_ && !command.program;
    const bool inkOnly = stencilProgram_ ? stencilThreshold_ >= 0 && stencilThreshold_ < 1
                                         : mayBeInvisible && keepsTargetUnderNothing(blend);
    const bool cuttable = inkOnly && texture->getInk() != nullptr && !queuedTargets_.empty();
    CanvasInk* canvas = inkedCanvas(blend, state == nullptr);
    if (!command.program)
        command.program = ProgramCache::getInstance().getProgram(plainColor ? ProgramCache::kColorProgram
                                                                            : ProgramCache::kSpriteProgram);
    command.versions.push_back(texture->getContentVersion());
    for (const UniformValue& uniform : command.uniforms)
        if (uniform.texture) command.versions.push_back(uniform.texture->getContentVersion());
    if (!cuttable && !mayBeInvisible) {
        queueQuads(quads, count, std::move(command));
        return;
    }
    // Where each quad is drawn: nothing = whole, no box = not at all.
    auto placeOf = [&](const SpriteQuad& quad) -> std::optional<std::vector<PixelBox>> {
        if (mayBeInvisible && invisible(quad, blend)) return std::vector<PixelBox>{};
        if (!cuttable) return std::nullopt;
        std::optional<std::vector<PixelBox>> boxes = inkBoxes(quad, *texture->getInk(), queuedTargets_.back());
        if (stencilProgram_ && boxes && !leavesMostOut(*boxes, quad, queuedTargets_.back())) return std::nullopt;
        return boxes;
    };
    std::size_t whole = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::vector<PixelBox>> boxes = placeOf(quads[i]);
        if (canvas != nullptr) addInk(*canvas, quads[i], boxes, cuttable ? texture->getInk() : nullptr);
        if (!boxes) continue;
        if (whole < i) queueQuads(quads + whole, i - whole, command);
        whole = i + 1;
        if (boxes->empty()) continue;
        Command cut = command;
        cut.scissors = std::move(*boxes);
        queueQuads(quads + i, 1, std::move(cut));
    }
    if (whole < count) queueQuads(quads + whole, count - whole, std::move(command));
}

void Renderer::queueQuads(const SpriteQuad* quads, std::size_t count, Command command) {
    Command* last = commands_.empty() ? nullptr : &commands_.back();
    bool joins = last != nullptr && last->kind == Command::Kind::kQuads && last->texture == command.texture &&
                 last->versions == command.versions && last->program == command.program &&
                 last->blend == command.blend && last->uniforms.empty() && command.uniforms.empty() &&
                 last->scissors.empty() && command.scissors.empty();
    if (!joins) {
        command.firstQuad = quads_.size();
        command.quadCount = 0;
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
    if (!queuedTargets_.empty() && queuedTargets_.back().ink != nullptr) queuedTargets_.back().ink->fill();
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
    if (!queuedTargets_.empty() || target.ink != nullptr) comparable_ = false;
    queuedTargets_.push_back(target);
    addStateCommand([this, target] {
        targets_.push_back(target);
        applyTarget(target);
    }, {kPushTarget, static_cast<float>(target.framebuffer), static_cast<float>(target.x), static_cast<float>(target.y),
        static_cast<float>(target.width), static_cast<float>(target.height), target.area.width, target.area.height});
}

void Renderer::popTarget() {
    if (!queuedTargets_.empty()) queuedTargets_.pop_back();
    addStateCommand([this] {
        if (!targets_.empty()) targets_.pop_back();
        if (!targets_.empty()) applyTarget(targets_.back());
    }, {kPopTarget});
}

namespace {

// The stencil shares its words with the (unused) depth: clearing it alone keeps the depth bits pixel by
// pixel, several times the cost of clearing both on software GL.
constexpr GLbitfield kWholeStencilWords = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

}  // namespace

void Renderer::clear(const Color4F& color) {
    if (!queuedTargets_.empty() && queuedTargets_.back().ink != nullptr)
        queuedTargets_.back().ink->clear(color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0);
    addStateCommand([color] {
        glClearColor(color.r, color.g, color.b, color.a);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | kWholeStencilWords);
    }, {kClear, color.r, color.g, color.b, color.a});
}

void Renderer::applyTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    target.projection(projection_);
}

namespace {

// Convex, with every corner of `area` (origin at zero) inside or on its edges: then each pixel of
// the target has its centre inside one of the quad's two triangles.
bool coversArea(const SpriteQuad& q, const Size& area) {
    const SpriteVertex* ring[4] = {&q.bl, &q.br, &q.tr, &q.tl};
    auto cross = [](float ax, float ay, float bx, float by) { return static_cast<double>(ax) * by - static_cast<double>(ay) * bx; };
    int turns = 0;
    for (int i = 0; i < 4; ++i) {
        const SpriteVertex &a = *ring[i], &b = *ring[(i + 1) % 4], &c = *ring[(i + 2) % 4];
        const double turn = cross(b.x - a.x, b.y - a.y, c.x - b.x, c.y - b.y);
        turns += turn > 0 ? 1 : turn < 0 ? -1 : 0;
    }
    if (turns != 4 && turns != -4) return false;
    const float corners[4][2] = {{0, 0}, {area.width, 0}, {0, area.height}, {area.width, area.height}};
    for (const auto& p : corners)
        for (int i = 0; i < 4; ++i) {
            const SpriteVertex &a = *ring[i], &b = *ring[(i + 1) % 4];
            if (cross(b.x - a.x, b.y - a.y, p[0] - a.x, p[1] - a.y) * turns < 0) return false;
        }
    return true;
}

}  // namespace

void Renderer::beginClipStencil(float alphaThreshold) {
    ++clipDepth_;
    stencilThreshold_ = alphaThreshold;
    stencilProgram_ = ProgramCache::getInstance().getProgram(
        alphaThreshold < 1 ? ProgramCache::kAlphaTestProgram : ProgramCache::kSpriteProgram);
    markStarts_.push_back(commands_.size());
    addStateCommand([this] { startClipLevel(false); }, {kClipStencil, alphaThreshold});
}

void Renderer::startClipLevel(bool markedWhole) {
    // Only open levels' bits are tested and each level sets its own when it starts: with no stencil
    // level open below, the other bits may be cleared with it, and the clear is a plain fill.
    const bool alone = std::all_of(clips_.begin(), clips_.end(), [](const ClipLevel& level) { return level.box; });
    clips_.push_back({});
    GLuint bit = 1u << (clips_.size() - 1);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(alone ? 0xFF : bit);
    glClearStencil(markedWhole ? static_cast<GLint>(bit) : 0);
    glClear(alone ? kWholeStencilWords : GL_STENCIL_BUFFER_BIT);
    glStencilMask(bit);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

// Without an alpha test every pixel a mark covers is marked, so a mark of quads one of which covers
// the whole target is the level's clear done with the bit set: the quads are dropped. (The clear
// also sets the bit outside the viewport, where nothing of the level is drawn.)
bool Renderer::markWholeTargetByClear(std::size_t markStart) {
    if (markStart == kMarkDrawn || stencilThreshold_ < 1 || queuedTargets_.empty()) return false;
    const Size area = queuedTargets_.back().area;
    bool whole = false;
    for (std::size_t c = markStart + 1; c < commands_.size(); ++c) {
        const Command& command = commands_[c];
        if (command.kind != Command::Kind::kQuads) return false;
        for (std::size_t q = 0; q < command.quadCount && !whole; ++q) whole = coversArea(quads_[command.firstQuad + q], area);
    }
    if (!whole) return false;
    commands_.resize(markStart);
    addStateCommand([this] { startClipLevel(true); }, {kClipStencil, stencilThreshold_, 1});
    return true;
}

// A mark without an alpha test that is one upright rectangle marks a box of pixels: the level is
// that box as a scissor, and neither the mark nor the stencil test is drawn.
bool Renderer::markByBox(std::size_t markStart) {
    if (markStart == kMarkDrawn || stencilThreshold_ < 1 || queuedTargets_.empty() || commands_.size() != markStart + 2)
        return false;
    const Command& mark = commands_.back();
    if (mark.kind != Command::Kind::kQuads || mark.quadCount != 1 || !mark.scissors.empty()) return false;
    const std::optional<PixelBox> box = rectanglePixels(quads_[mark.firstQuad], queuedTargets_.back());
    if (!box) return false;
    quads_.resize(mark.firstQuad);
    commands_.resize(markStart);
    addStateCommand([this, box = *box] { clips_.push_back({false, box, targets_.size()}); },
                    {kClipStencil, stencilThreshold_, 2, static_cast<float>(box->x), static_cast<float>(box->y),
                     static_cast<float>(box->width), static_cast<float>(box->height)});
    return true;
}

std::optional<PixelBox> Renderer::clipBox() const {
    std::optional<PixelBox> box;
    for (const ClipLevel& level : clips_)
        if (level.box && level.target == targets_.size()) box = box ? overlap(*box, *level.box) : *level.box;
    return box;
}

void Renderer::beginClipContent(bool inverted) {
    if (!markStarts_.empty()) {
        if (!markWholeTargetByClear(markStarts_.back()) && !inverted) markByBox(markStarts_.back());
        markStarts_.pop_back();
    }
    stencilProgram_.reset();
    addStateCommand([this, inverted] {
        if (!clips_.empty()) clips_.back().inverted = inverted;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyClipTest();
    }, {kClipContent, inverted ? 1.0f : 0.0f});
}

void Renderer::endClip() {
    --clipDepth_;
    addStateCommand([this] {
        if (!clips_.empty()) clips_.pop_back();
        applyClipTest();
    }, {kEndClip});
}

void Renderer::applyClipTest() {
    GLuint mask = 0, reference = 0;
    for (std::size_t level = 0; level < clips_.size(); ++level) {
        if (clips_[level].box) continue;
        mask |= 1u << level;
        if (!clips_[level].inverted) reference |= 1u << level;
    }
    if (mask == 0) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        return;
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
    // A mark begun before this point is partly drawn: it can no longer become a clear.
    markStarts_.assign(markStarts_.size(), kMarkDrawn);
    run(commands, quads);
}

bool Renderer::executeFrame() {
    const bool comparable = comparable_;
    comparable_ = true;
    if (skipUnchanged_ && comparable && lastFrameValid_ && sameAsLastFrame()) {
        commands_.clear();
        quads_.clear();
        lastDrawCalls_ = 0;
        lastFilledPixels_ = 0;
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
    lastFilledPixels_ = 0;
    const std::vector<std::size_t> hidden = hiddenQuads(commands, quads);
    const std::vector<Cut> cuts = coveredCuts(commands, quads, hidden);
    std::size_t nextCut = 0;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const Command& command = commands[c];
        if (command.kind != Command::Kind::kQuads) {
            command.custom();
            continue;
        }
        drawCommand(command, quads, hidden[c], cuts, nextCut);
    }
}

void Renderer::drawCommand(const Command& command, const std::vector<SpriteQuad>& quads, std::size_t first,
                           const std::vector<Cut>& cuts, std::size_t& nextCut) {
    const std::size_t end = command.firstQuad + command.quadCount;
    std::size_t done = command.firstQuad + first;
    while (nextCut < cuts.size() && cuts[nextCut].quad < done) ++nextCut;
    while (done < end) {
        if (nextCut < cuts.size() && cuts[nextCut].quad == done) {
            // No box left: nothing of the quad would show.
            if (!cuts[nextCut].scissors.empty()) drawBatch(command, &quads[done], 1, cuts[nextCut].scissors);
            ++nextCut;
            ++done;
            continue;
        }
        const std::size_t upTo = nextCut < cuts.size() ? std::min(end, cuts[nextCut].quad) : end;
        const std::size_t count = std::min(kQuadsPerCall, upTo - done);
        drawBatch(command, &quads[done], count, command.scissors);
        done += count;
    }
}

std::vector<std::size_t> Renderer::hiddenQuads(const std::vector<Command>& commands,
                                               const std::vector<SpriteQuad>& quads) const {
    std::vector<std::size_t> hidden(commands.size(), 0);
    const OwnPrograms own;
    std::vector<Size> areas;
    int clipDepth = 0;
    // The run of commands drawn into one target with nothing between them but quads and clears.
    std::size_t runStart = 0;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const Command& command = commands[c];
        if (command.kind != Command::Kind::kQuads) {
            const int kind = command.kind == Command::Kind::kState ? static_cast<int>(command.key[0]) : 0;
            if (kind == kPushTarget) areas.push_back({command.key[6], command.key[7]});
            if (kind == kPopTarget && !areas.empty()) areas.pop_back();
            if (kind == kClipStencil) ++clipDepth;
            if (kind == kEndClip) --clipDepth;
            if (kind != kClear) runStart = c + 1;
            continue;
        }
        // Blending off and the sprite or colour program: each pixel drawn is the quad's, whatever was there.
        if (areas.empty() || clipDepth > 0 || command.blend != BlendFunc::opaque() || !own.drew(command.program) ||
            !command.uniforms.empty() || !command.scissors.empty())
            continue;
        for (std::size_t q = command.quadCount; q-- > 0;) {
            if (!coversArea(quads[command.firstQuad + q], areas.back())) continue;
            for (std::size_t earlier = runStart; earlier < c; ++earlier) hidden[earlier] = commands[earlier].quadCount;
            hidden[c] = q;
            break;
        }
    }
    return hidden;
}

namespace {

// Below this many pixels left out a quad stays whole and keeps batching with its neighbours.
constexpr int kMinCoveredPixels = 8192;
// At most this many boxes a cut quad, one draw call each.
constexpr std::size_t kMaxCutBoxes = 16;

// A box of pixels that drawing the quad at `quad` (in the frame's quads) surely overwrites.
struct Cover {
    std::size_t quad = 0;
    PixelBox box;
};

// Under these factors a source of full alpha gives exactly itself, whatever the target held.
bool replacesUnderFullAlpha(BlendFunc blend) {
    return blend == BlendFunc::opaque() || blend == BlendFunc::premultiplied() || blend == BlendFunc::alphaBlended();
}

RenderTarget targetOf(const std::array<float, 8>& key) {
    return {static_cast<unsigned>(key[1]), static_cast<int>(key[2]), static_cast<int>(key[3]),
            static_cast<int>(key[4]), static_cast<int>(key[5]), {key[6], key[7]}};
}

PixelBox viewportOf(const RenderTarget& target) { return {target.x, target.y, target.width, target.height}; }

// Every pixel the quad can touch, one over on each side, within the target; none when it is nowhere.
std::vector<PixelBox> outerPixels(const SpriteQuad& q, const RenderTarget& target) {
    if (target.area.width <= 0 || target.area.height <= 0) return {};
    const double px = target.width / static_cast<double>(target.area.width);
    const double py = target.height / static_cast<double>(target.area.height);
    const float xs[4] = {q.bl.x, q.br.x, q.tl.x, q.tr.x}, ys[4] = {q.bl.y, q.br.y, q.tl.y, q.tr.y};
    if (!std::all_of(xs, xs + 4, [](float v) { return std::isfinite(v); }) ||
        !std::all_of(ys, ys + 4, [](float v) { return std::isfinite(v); }))
        return {};
    auto pixel = [](double at) { return static_cast<int>(std::clamp(at, -1e8, 1e8)); };
    const int left = pixel(std::floor(target.x + *std::min_element(xs, xs + 4) * px)) - 1;
    const int bottom = pixel(std::floor(target.y + *std::min_element(ys, ys + 4) * py)) - 1;
    const int right = pixel(std::ceil(target.x + *std::max_element(xs, xs + 4) * px)) + 1;
    const int top = pixel(std::ceil(target.y + *std::max_element(ys, ys + 4) * py)) + 1;
    const PixelBox box = overlap({left, bottom, right - left, top - bottom}, viewportOf(target));
    if (box.area() == 0) return {};
    return {box};
}

long areaOf(const std::vector<PixelBox>& boxes) {
    long area = 0;
    for (const PixelBox& box : boxes) area += box.area();
    return area;
}

// What is left of `boxes` once `holes` are taken out; nothing when too little goes to be worth a cut.
std::optional<std::vector<PixelBox>> uncovered(std::vector<PixelBox> boxes, std::vector<PixelBox> holes) {
    const long before = areaOf(boxes);
    // Largest first: small holes cut first would split the boxes so that a large one no longer fits.
    std::stable_sort(holes.begin(), holes.end(), [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
    for (const PixelBox& hole : holes) {
        if (std::none_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return overlap(b, hole).area() > 0; }))
            continue;
        std::vector<PixelBox> cut = subtract(boxes, hole);
        if (cut.size() <= kMaxCutBoxes) boxes = std::move(cut);
    }
    if (before - areaOf(boxes) < kMinCoveredPixels) return std::nullopt;
    return boxes;
}

// The pixels where a quad of a clip mark surely sets its bit: without an alpha test every pixel
// well inside the quad, with one every pixel that samples only texels of full alpha (they pass
// any threshold below 1).
std::vector<PixelBox> surelyMarked(const SpriteQuad& quad, const Texture2D& texture, float threshold,
                                   const RenderTarget& target) {
    if (threshold < 1) return opaqueCover(quad, texture.getOpaqueBoxes(), target);
    return opaqueCover(quad, OpaqueBoxes::whole(texture.getPixelsWide(), texture.getPixelsHigh()), target);
}

}  // namespace

// Reads a queue once, in order, for the quads worth drawing through fewer pixels: those under
// later opaque covers of their run, content where its clip surely draws nothing, and quads of a
// mark where earlier quads of the same mark surely set the bit.
class Renderer::CutPlan {
public:
    CutPlan(const std::vector<Command>& commands, const std::vector<SpriteQuad>& quads,
            const std::vector<std::size_t>& hidden)
        : commands_(commands), quads_(quads), hidden_(hidden) {}

    std::vector<Cut> cuts() {
        for (std::size_t c = 0; c < commands_.size(); ++c) {
            if (commands_[c].kind != Command::Kind::kQuads) {
                follow(commands_[c]);
                continue;
            }
            if (targets_.empty()) continue;
            // A stencil mark draws no colour, so later colour never cuts it; it may skip what its
            // own earlier quads surely marked.
            if (marking_) {
                cutMark(c);
                continue;
            }
            drawn_.push_back({c, clip_.holes()});
            addCovers(c);
        }
        endRun();
        std::sort(cuts_.begin(), cuts_.end(), [](const Cut& a, const Cut& b) { return a.quad < b.quad; });
        return std::move(cuts_);
    }

private:
    // A command of state or of its own: targets, clip levels, and what ends a run.
    void follow(const Command& command) {
        const int kind = command.kind == Command::Kind::kState ? static_cast<int>(command.key[0]) : 0;
        if (kind == 0 || kind == kPushTarget || kind == kPopTarget) endRun();
        if (kind == 0 || kind == kPushTarget || kind == kPopTarget || kind == kClear) clip_.forget();
        if (kind == kPushTarget) targets_.push_back(targetOf(command.key));
        if (kind == kPopTarget && !targets_.empty()) targets_.pop_back();
        if (kind == kClipStencil) {
            const RenderTarget* target = targets_.empty() ? nullptr : &targets_.back();
            clip_.begin(command.key[1], command.key[2] == 1 && target ? viewportOf(*target) : PixelBox{});
        }
        if (kind == kClipContent) clip_.showContent(command.key[1] == 1);
        if (kind == kEndClip) clip_.end();
        if (kind == kClipStencil || kind == kClipContent || kind == kEndClip) marking_ = kind == kClipStencil;
    }

    // Where a quad may draw: through its command's boxes, or anywhere round it.
    std::vector<PixelBox> placeOf(const Command& command, std::size_t q) const {
        return command.scissors.empty() ? outerPixels(quads_[q], targets_.back()) : command.scissors;
    }

    // The run drawn into one target with no command of its own between ends: each of its quads is
    // cut by the covers of later quads and by where its clip surely draws nothing.
    void endRun() {
        for (auto [c, holes] : drawn_) {
            const Command& command = commands_[c];
            if (covers_.empty() && clip_.holes(holes).empty()) continue;
            for (std::size_t q = command.firstQuad + hidden_[c]; q < command.firstQuad + command.quadCount; ++q) {
                std::vector<PixelBox> boxes = placeOf(command, q);
                if (boxes.empty()) continue;
                std::vector<PixelBox> out = clip_.holes(holes);
                auto later = std::upper_bound(covers_.cbegin(), covers_.cend(), q,
                                              [](std::size_t at, const Cover& cover) { return at < cover.quad; });
                for (; later != covers_.cend(); ++later) out.push_back(later->box);
                if (std::optional<std::vector<PixelBox>> left = uncovered(std::move(boxes), std::move(out)))
                    cuts_.push_back({q, std::move(*left)});
            }
        }
        drawn_.clear();
        covers_.clear();
    }

    // A mark sets its bit wherever a texel passes, twice the same as once: where an earlier quad of
    // the mark surely set it, a later one need not draw.
    void cutMark(std::size_t c) {
        const Command& command = commands_[c];
        for (std::size_t q = command.firstQuad; q < command.firstQuad + command.quadCount; ++q) {
            if (std::optional<std::vector<PixelBox>> left = uncovered(placeOf(command, q), clip_.marked()))
                cuts_.push_back({q, std::move(*left)});
            clip_.mark(surelyMarked(quads_[q], *command.texture, clip_.threshold(), targets_.back()));
        }
    }

    // The sprite or colour program at full alpha under such a blend: each opaque sample replaces
    // the pixel. A clip test that passes everywhere leaves every pixel drawn.
    void addCovers(std::size_t c) {
        const Command& command = commands_[c];
        if (!clip_.passesAll() || !replacesUnderFullAlpha(command.blend) || !own_.drew(command.program) ||
            !command.uniforms.empty())
            return;
        for (std::size_t q = command.firstQuad + hidden_[c]; q < command.firstQuad + command.quadCount; ++q) {
            if (!fullyOpaque(&quads_[q], 1)) continue;
            for (const PixelBox& box : opaqueCover(quads_[q], command.texture->getOpaqueBoxes(), targets_.back())) {
                if (command.scissors.empty()) covers_.push_back({q, box});
                for (const PixelBox& scissor : command.scissors)
                    if (overlap(box, scissor).area() > 0) covers_.push_back({q, overlap(box, scissor)});
            }
        }
    }

    const std::vector<Command>& commands_;
    const std::vector<SpriteQuad>& quads_;
    const std::vector<std::size_t>& hidden_;
    const OwnPrograms own_;
    std::vector<RenderTarget> targets_;
    ClipMarks clip_;
    bool marking_ = false;
    // The run so far: each command that may be cut with where its clip surely draws nothing, and
    // the opaque covers that cut earlier quads.
    std::vector<std::pair<std::size_t, std::size_t>> drawn_;
    std::vector<Cover> covers_;
    std::vector<Cut> cuts_;
};

std::vector<Renderer::Cut> Renderer::coveredCuts(const std::vector<Command>& commands,
                                                 const std::vector<SpriteQuad>& quads,
                                                 const std::vector<std::size_t>& hidden) const {
    // Queued inside a clip begun before: what the stencil lets through is not known here.
    if (!clips_.empty()) return {};
    return CutPlan(commands, quads, hidden).cuts();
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
               a.scissors == b.scissors &&
               std::equal(a.uniforms.begin(), a.uniforms.end(), b.uniforms.begin(), b.uniforms.end(), sameUniform);
    });
}

namespace {

// The target pixels whose centres a box of points holds.
PixelBox pixelsOf(const RenderTarget& target, float x0, float y0, float x1, float y1) {
    if (target.area.width <= 0 || target.area.height <= 0) return {};
    const float px = static_cast<float>(target.width) / target.area.width;
    const float py = static_cast<float>(target.height) / target.area.height;
    auto pixel = [](float at) { return std::isnan(at) ? 0 : static_cast<int>(std::clamp(std::round(at), -1e8f, 1e8f)); };
    const int left = pixel(target.x + x0 * px), bottom = pixel(target.y + y0 * py);
    return {left, bottom, pixel(target.x + x1 * px) - left, pixel(target.y + y1 * py) - bottom};
}

}  // namespace

void Renderer::countFill(const std::vector<PixelBox>& scissors, const SpriteQuad* quads, std::size_t count) {
    if (targets_.empty()) return;
    const RenderTarget& target = targets_.back();
    const PixelBox viewport{target.x, target.y, target.width, target.height};
    for (const SpriteQuad* q = quads; q != quads + count; ++q) {
        const float xs[4] = {q->bl.x, q->br.x, q->tl.x, q->tr.x}, ys[4] = {q->bl.y, q->br.y, q->tl.y, q->tr.y};
        const PixelBox box = overlap(pixelsOf(target, *std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                                              *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)),
                                     viewport);
        if (scissors.empty()) lastFilledPixels_ += box.area();
        for (const PixelBox& scissor : scissors) lastFilledPixels_ += overlap(box, scissor).area();
    }
}

void Renderer::drawBatch(const Command& command, const SpriteQuad* quads, std::size_t count,
                         const std::vector<PixelBox>& scissors) {
    const std::optional<PixelBox> clip = clipBox();
    if (!clip) {
        drawThrough(command, quads, count, scissors);
        return;
    }
    std::vector<PixelBox> inside;
    for (const PixelBox& box : scissors.empty() ? std::vector<PixelBox>{*clip} : scissors)
        if (const PixelBox part = overlap(box, *clip); part.area() > 0) inside.push_back(part);
    if (!inside.empty()) drawThrough(command, quads, count, inside);
}

void Renderer::drawThrough(const Command& command, const SpriteQuad* quads, std::size_t count,
                           const std::vector<PixelBox>& scissors) {
    countFill(scissors, quads, count);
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
    command.texture->applySampling(command.texture->isLinearSampling() && !takesTexelsWhole(command, quads, count));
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
    if (scissors.empty()) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, indices_.data());
        ++lastDrawCalls_;
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : scissors) {
        glScissor(box.x, box.y, box.width, box.height);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, indices_.data());
        ++lastDrawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::takesTexelsWhole(const Command& command, const SpriteQuad* quads, std::size_t count) const {
    if (targets_.empty() || !OwnPrograms().samplesWhereDrawn(command.program)) return false;
    const int width = command.texture->getPixelsWide(), height = command.texture->getPixelsHigh();
    return std::all_of(quads, quads + count,
                       [&](const SpriteQuad& quad) { return texelsOnPixels(quad, width, height, targets_.back()); });
}

void Renderer::releaseGlResources() {
    commands_.clear();
    quads_.clear();
    lastCommands_.clear();
    lastQuads_.clear();
    lastFrameValid_ = false;
    queuedTargets_.clear();
    comparable_ = true;
    targets_.clear();
    clips_.clear();
    clipDepth_ = 0;
    markStarts_.clear();
    stencilProgram_.reset();
    white_.reset();
}

}  // namespace eng
