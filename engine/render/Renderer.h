#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/RefPtr.h"
#include "math/Color.h"
#include "render/BlendFunc.h"
#include "render/InkBoxes.h"
#include "render/ProgramState.h"
#include "render/RenderTarget.h"
#include "render/ShaderProgram.h"
#include "render/SpriteQuad.h"
#include "render/Texture2D.h"

namespace eng {

// The drawing queue. Nodes submit commands while the scene is visited; the queue runs in call
// order when the frame is drawn, or at once when asked (painting executes after every dab).
// Quads with the same texture, program and blend factors that follow each other draw in one call.
// Cuts that leave every frame's bytes as they were: what an opaque quad over the whole target hides
// is not drawn, a large quad of a picture with see-through texels, or of a canvas, is drawn only
// where it has ink (a canvas's as recorded from what was queued into it before),
// where a later quad surely overwrites part of an earlier one, that part is not drawn, a clip
// mark over the whole target is a clear, and a clip marked by one upright rectangle is a scissor box.
class Renderer {
public:
    // The deepest clipping nesting: one stencil bit per level.
    static constexpr int kMaxClipDepth = 8;

    static Renderer& getInstance();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // World-space quads with their texture (null = plain white), program (null = the sprite
    // program), uniform values (null = none) and blend factors.
    void drawQuads(const SpriteQuad* quads, std::size_t count, Texture2D* texture, BlendFunc blend,
                   const ProgramState* state = nullptr);
    // Runs `command` at its place in the queue.
    void addCommand(std::function<void()> command);

    // Drawing between a push and its pop goes to `target`; the pop returns to the previous one.
    void pushTarget(const RenderTarget& target);
    void popTarget();
    void clear(const Color4F& color);

    // Clipping: what is drawn between beginClipStencil and beginClipContent marks the stencil
    // (texels with alpha at or below the threshold do not, when it is below 1); what is drawn
    // between beginClipContent and endClip shows only inside the mark, or only outside it.
    bool canClip() const { return clipDepth_ < kMaxClipDepth; }
    void beginClipStencil(float alphaThreshold);
    void beginClipContent(bool inverted);
    void endClip();

    // Runs every queued command now, in order, and empties the queue.
    void execute();
    // Runs the queue as a frame, unless it would draw exactly what the last frame drew (the same
    // commands over the same quads and texture contents, nothing drawn into another target, no
    // custom command): then the frame is dropped, the target keeping its pixels. True when drawn.
    bool executeFrame();
    // The next frame is drawn whatever it holds: the target's pixels can no longer be trusted.
    void invalidateFrame() { lastFrameValid_ = false; }
    // Off: every frame is drawn (to check that dropping frames never changes a picture).
    void setSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    std::size_t queuedCommands() const { return commands_.size(); }
    // Draw calls made by the last execute (a batching measure).
    std::size_t lastDrawCalls() const { return lastDrawCalls_; }
    // Target pixels the quads of the last execute covered, a pixel once for each quad over it
    // (a fill measure; a turned quad counts its box).
    double lastFilledPixels() const { return lastFilledPixels_; }
    // Frees the renderer's GL objects before the context goes; the queue is dropped.
    void releaseGlResources();

private:
    // A command the renderer makes itself (target, clear, clip) is known by its parameters, so a
    // frame of them can be compared; a custom command from outside cannot.
    using StateKey = std::array<float, 8>;
    struct Command {
        enum class Kind { kQuads, kState, kCustom } kind = Kind::kQuads;
        RefPtr<Texture2D> texture;
        RefPtr<ShaderProgram> program;
        std::vector<UniformValue> uniforms;
        // Texture contents when queued: the command's texture, then each texture uniform's.
        std::vector<std::uint64_t> versions;
        BlendFunc blend;
        std::size_t firstQuad = 0, quadCount = 0;
        // Drawn once through each box with the scissor test on; none = drawn whole.
        std::vector<PixelBox> scissors;
        StateKey key{};
        std::function<void()> custom;
    };
    struct ClipLevel {
        bool inverted = false;
        // A level marked by one box of pixels is that scissor box in the target it was begun in
        // (at that depth of targets), and has no stencil bit.
        std::optional<PixelBox> box;
        std::size_t target = 0;
    };

    Renderer() = default;
    Texture2D* whiteTexture();
    // The record of the canvas being drawn into, when quads of this blend may put colour in it
    // through the sprite or colour program; filled, and none, when `ownProgram` is false.
    CanvasInk* inkedCanvas(BlendFunc blend, bool ownProgram);
    // Records where `quad` may put colour: through `place` when it is cut, else where the ink of its
    // picture reaches when it has one, else anywhere in its box.
    void addInk(CanvasInk& ink, const SpriteQuad& quad, std::optional<std::vector<PixelBox>> place,
                const InkRows* sourceInk);
    void addStateCommand(std::function<void()> command, const StateKey& key);
    void queueQuads(const SpriteQuad* quads, std::size_t count, Command command);
    // For each command, how many of its first quads a later opaque quad over the whole target hides.
    std::vector<std::size_t> hiddenQuads(const std::vector<Command>& commands, const std::vector<SpriteQuad>& quads) const;
    // A quad partly hidden by later opaque ones, drawn only through `scissors`.
    struct Cut {
        std::size_t quad = 0;  // in the frame's quads
        std::vector<PixelBox> scissors;
    };
    class CutPlan;
    // The quads worth drawing only where no later opaque quad of their run overwrites them, in order.
    std::vector<Cut> coveredCuts(const std::vector<Command>& commands, const std::vector<SpriteQuad>& quads,
                                 const std::vector<std::size_t>& hidden) const;
    void run(const std::vector<Command>& commands, const std::vector<SpriteQuad>& quads);
    // Draws the command's quads from `first` on, each cut one alone through its boxes.
    void drawCommand(const Command& command, const std::vector<SpriteQuad>& quads, std::size_t first,
                     const std::vector<Cut>& cuts, std::size_t& nextCut);
    bool sameAsLastFrame() const;
    // Draws `count` quads (at most one call's worth) with the command's state, through `scissors`
    // (none: whole) within the boxed clip levels.
    void drawBatch(const Command& command, const SpriteQuad* quads, std::size_t count,
                   const std::vector<PixelBox>& scissors);
    void drawThrough(const Command& command, const SpriteQuad* quads, std::size_t count,
                     const std::vector<PixelBox>& scissors);
    void countFill(const std::vector<PixelBox>& scissors, const SpriteQuad* quads, std::size_t count);
    // Whether every quad takes its picture's texels whole (see texelsOnPixels).
    bool takesTexelsWhole(const Command& command, const SpriteQuad* quads, std::size_t count) const;
    void applyTarget(const RenderTarget& target);
    void applyClipTest();
    void startClipLevel(bool markedWhole);
    bool markWholeTargetByClear(std::size_t markStart);
    bool markByBox(std::size_t markStart);
    // The box the boxed clip levels of the current target let through; none when there are none.
    std::optional<PixelBox> clipBox() const;

    std::vector<Command> commands_;
    std::vector<SpriteQuad> quads_;
    std::size_t lastDrawCalls_ = 0;
    double lastFilledPixels_ = 0;
    // The last frame drawn, to tell an unchanged frame.
    std::vector<Command> lastCommands_;
    std::vector<SpriteQuad> lastQuads_;
    bool lastFrameValid_ = false;
    bool skipUnchanged_ = true;
    // Submission side.
    int clipDepth_ = 0;
    std::vector<RenderTarget> queuedTargets_;
    bool comparable_ = true;
    RefPtr<ShaderProgram> stencilProgram_;
    float stencilThreshold_ = 1;
    // Where each open clip level's mark begins in the queue.
    static constexpr std::size_t kMarkDrawn = SIZE_MAX;
    std::vector<std::size_t> markStarts_;
    // Execution side.
    std::vector<RenderTarget> targets_;
    std::vector<ClipLevel> clips_;
    float projection_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    RefPtr<Texture2D> white_;
    std::vector<unsigned short> indices_;
};

}  // namespace eng
