/*
 * Stamps a brush sprite into a render texture dab by dab, with a program that reads both the brush
 * and the target picture. A stroke between two points goes through interpolate, which spaces the
 * dabs, and then to dab, which places the brush in canvas space and draws it. The values the
 * program reads live in the brush's program state, so the uniform setters have no effect until
 * setBrushShader has created that state. Painting and erasing run the same program and differ only
 * in the brush's blend factors.
 */
#include "Utils/Scribble/Scribble.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "Utils/Scribble/ScribbleShader.h"
#include "base/Log.h"
#include "render/GlError.h"
#include "render/ProgramCache.h"
#include "render/ProgramState.h"
#include "render/Renderer.h"

namespace {

constexpr const char* kScribbleShaderName = "kScribbleShaderName";

// The node and every node under it draw with `program`; each child list is walked as a copy.
void setShaderPrograms(eng::Node* node, eng::ShaderProgram* program) {
    // Each sprite gets a fresh state, so values set for an earlier program are gone;
    // setBrushShader sends them again after this call.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setProgramState(eng::ProgramState::create(program));
    std::vector<eng::Node*> children = node->getChildren();
    for (eng::Node* child : children) setShaderPrograms(child, program);
}

void reportAlphaOutOfRange(float value) {
    ENG_REPORT(value >= 0.0f && value <= 1.0f, "Apha value must in [0.0,1.0]");
}

}  // namespace

Scribble::Scribble(eng::Sprite* brush) : brush(brush) {}

eng::ShaderProgram* Scribble::loadShader(const char* fragment, const char* name) {
    eng::ShaderProgram* program = eng::ShaderProgram::create(eng::ShaderProgram::standardVertexSource(), fragment);
    // A GL error is only logged here; whether the program is filed and returned depends on the
    // pointer alone.
    if (unsigned error = eng::takeGlError(); error != 0)
        eng::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "loadShader", __LINE__);
    if (program != nullptr) eng::ProgramCache::getInstance().addProgram(program, name);
    return program;
}

void Scribble::setBrushShader() {
    eng::ShaderProgram* program = loadShader(ScribbleShader_frag, kScribbleShaderName);
    // When the build fails, the brush keeps the program and values it had. When it already draws
    // with this program, its values are not reset to the defaults either.
    if (program == nullptr || (brushState() != nullptr && brushState()->getProgram() == program)) return;
    // Must come before the setters below: they write into the brush's state, which this call
    // replaces.
    setShaderPrograms(brush.get(), program);
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true);
    setBrushTexture();
    // A target chosen before the program keeps its place in the new program's values.
    if (target) setTargetTexture(target.get());
}

eng::ProgramState* Scribble::brushState() const { return brush->getProgramState(); }

void Scribble::setBrushType(BrushType type) {
    brushType = type;
    // One and zero make the shader's output replace the canvas pixel, alpha included, instead of
    // mixing with it: output alpha 0.5 over an opaque canvas leaves 0.5.
    if (type == kBrushPaint) brush->setBlendFunc({GL_ONE, GL_ZERO});
    // With both factors zero, all four channels become 0 whatever the shader outputs. Discarded
    // pixels are not written, so the brush's alpha still shapes the hole.
    if (type == kBrushErase) brush->setBlendFunc({GL_ZERO, GL_ZERO});
}

void Scribble::setTarget(eng::Sprite* newTarget) {
    if (target && newTarget != nullptr && newTarget->getTexture() == target->getTexture()) return;
    target = newTarget;
    setTargetTexture(newTarget);
}

void Scribble::setBrushAlphaTestValue(float value) {
    reportAlphaOutOfRange(value);
    // The shader drops brush pixels at or below this value, so 0 drops just the fully transparent
    // ones.
    if (eng::ProgramState* state = brushState()) state->setUniformFloat("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    reportAlphaOutOfRange(value);
    // This test drops target pixels strictly below the value: 0 keeps them all, 1 keeps only the
    // fully opaque ones.
    if (eng::ProgramState* state = brushState()) state->setUniformFloat("f_alpha_value_target", value);
}

void Scribble::setTargetSolid(bool solid) {
    // When not solid, alpha is multiplied by half the distance from texture corner (0, 0): nothing
    // there, about 0.71 at the opposite corner (1, 1).
    if (eng::ProgramState* state = brushState()) state->setUniformInt("v_solid_brush", solid ? 1 : 0);
}

// Size and texture must be sent together, because the shader uses the size to turn the brush's
// texture coordinates into points on the target.
void Scribble::setBrushTexture() {
    eng::ProgramState* state = brushState();
    if (state == nullptr) return;
    eng::Size size = brush->getContentSize();
    state->setUniformVec2("v_texSize_brush", {size.width, size.height});
    state->setUniformTexture("s_texture_brush", brush->getTexture());
}

void Scribble::setTargetTexture(eng::Sprite* sprite) {
    eng::ProgramState* state = brushState();
    if (sprite == nullptr || state == nullptr) return;
    eng::Size size = sprite->getContentSize();
    state->setUniformVec2("v_texSize_target", {size.width, size.height});
    state->setUniformTexture("s_texture_target", sprite->getTexture());
}

void Scribble::paint(eng::Sprite* unused, eng::RenderTexture* canvas, eng::Vec2 from, eng::Vec2 to) {
    // A brush narrower than 4 points (or mirrored) would never advance along the segment.
    int step = static_cast<int>(static_cast<double>(brush->getContentSize().width) / 4 * brush->getScaleX());
    // A brush 64 points wide at scale 0.5 gives a step of 8, a quarter of its drawn width, so
    // neighbouring dabs overlap and the stroke looks continuous.
    paint(unused, canvas, interpolate(from, to, static_cast<float>(std::max(step, 1))));
}

void Scribble::paint(eng::Sprite*, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points) {
    for (eng::Vec2 point : points) dab(canvas, point);
}

void Scribble::paint(eng::Sprite*, eng::RenderTexture* canvas, eng::Vec2 point) { dab(canvas, point); }

std::vector<eng::Vec2> Scribble::interpolate(eng::Vec2 from, eng::Vec2 to, float step) const {
    std::vector<eng::Vec2> points;
    // A zero step would keep i at 0 and the loop below would never end.
    if (!(step > 0)) return points;
    float length = from.distance(to);
    // The length is cut to whole points: 10.5 with step 4 gives dabs at 0, 4 and 8. Below one
    // point n is 0, so the loop stops before it divides by the length.
    int n = static_cast<int>(length);
    for (int k = 0;; ++k) {
        float i = static_cast<float>(k) * step;
        if (!(i < static_cast<float>(n))) break;
        points.push_back(from + (to - from) * (i / length));
    }
    return points;
}

// Tells the shader where the brush's top left corner falls on the target, in points from the
// target's top left, taking both sprites as placed by their centres. For a 200 by 100 target at
// (100, 50) and a 20 by 20 brush dabbed at the same point, x is 100 - 10 = 90 and y is 100 - (50 +
// 10) = 40; y is flipped because texture rows count downwards.
void Scribble::setPaintPosition(eng::Vec2 q) {
    eng::ProgramState* state = brushState();
    if (!target || state == nullptr) return;
    // Read anew for each dab, so moving the held target shifts the colours without another
    // setTarget.
    eng::Vec2 t = target->getPosition();
    eng::Size targetSize = target->getContentSize();
    eng::Size brushSize = brush->getContentSize();
    double x = double(q.x) - t.x + targetSize.width / 2.0 - brushSize.width / 2.0;
    double y = double(targetSize.height) - (double(q.y) - t.y + targetSize.height / 2.0 + brushSize.height / 2.0);
    state->setUniformVec2("v_texCoord_target", {static_cast<float>(x), static_cast<float>(y)});
}

void Scribble::dab(eng::RenderTexture* canvas, eng::Vec2 worldPoint) {
    // The brush is drawn in the canvas's own space, and the target's position is read in that
    // space too.
    eng::Vec2 q = canvas->getSprite()->convertToNodeSpace(worldPoint);
    setPaintPosition(q);
    brush->setPosition(q);
    canvas->begin();
    canvas->drawNode(brush.get());
    canvas->end();
    // Executed at once, so the canvas holds this dab before the next one and before a read-back.
    eng::Renderer::getInstance().execute();
}

void Scribble::setBrush(eng::Texture2D* texture) {
    // The program's values still describe the former picture until setBrushTexture sends them
    // again.
    brush->setTexture(texture);
    setBrushTexture();
}

void Scribble::antiAliasing(eng::RenderTexture* canvas) { canvas->getTexture()->setLinearSampling(true); }

void Scribble::disAntiAliasing(eng::RenderTexture* canvas) { canvas->getTexture()->setLinearSampling(false); }
