#pragma once

#include <vector>

#include "base/RefPtr.h"
#include "math/Vec2.h"
#include "render/ShaderProgram.h"
#include "sprite/RenderTexture.h"
#include "sprite/Sprite.h"

// A brush engine: dabs its brush picture into a canvas through its own program, taking each
// pixel's colour from the target picture at the same place. Painting copies the target into the
// canvas; erasing clears the canvas under the brush. Made with new by its owner, not counted.
class Scribble {
public:
    enum BrushType : int { kBrushPaint = 0, kBrushErase = 1 };

    // Sets neither program nor blend: the owner calls setBrushShader and setBrushType next.
    explicit Scribble(eng::Sprite* brush);
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    // Builds a new brush program (filed as "kScribbleShaderName") and gives the brush its defaults:
    // both alpha tests 0, solid.
    void setBrushShader();
    void setBrushType(BrushType type);
    BrushType getBrushType() const { return brushType; }
    // A target showing the texture of the one held is ignored: the held sprite stays.
    void setTarget(eng::Sprite* newTarget);
    eng::Sprite* getTarget() const { return target.get(); }
    eng::Sprite* getBrush() const { return brush.get(); }
    // Values outside 0..1 are reported and used all the same.
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);
    void setTargetSolid(bool solid);

    // Points in world coordinates. The sprite argument is not used: dabs take their colours from
    // the target last set. Each dab is drawn into the canvas at once.
    void paint(eng::Sprite* unused, eng::RenderTexture* canvas, eng::Vec2 from, eng::Vec2 to);
    void paint(eng::Sprite* unused, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points);
    void paint(eng::Sprite* unused, eng::RenderTexture* canvas, eng::Vec2 point);
    // Dabs every `step` points from `from`, `to` itself left out; none for a non-positive step.
    std::vector<eng::Vec2> interpolate(eng::Vec2 from, eng::Vec2 to, float step) const;

    // The whole texture becomes the brush's picture.
    void setBrush(eng::Texture2D* texture);
    // The canvas texture's sampling: linear, or nearest.
    void antiAliasing(eng::RenderTexture* canvas);
    void disAntiAliasing(eng::RenderTexture* canvas);

private:
    // Null when the program does not build.
    eng::ShaderProgram* loadShader(const char* fragment, const char* name);
    // Null until setBrushShader has given the brush its program.
    eng::ProgramState* brushState() const;
    void setBrushTexture();
    void setTargetTexture(eng::Sprite* sprite);
    void setPaintPosition(eng::Vec2 point);
    void dab(eng::RenderTexture* canvas, eng::Vec2 worldPoint);

    eng::RefPtr<eng::Sprite> brush;
    BrushType brushType = kBrushPaint;
    eng::RefPtr<eng::Sprite> target;
};
