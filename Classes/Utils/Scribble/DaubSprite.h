#pragma once

#include <string>

#include "Utils/Scribble/Scribble.h"
#include "base/RefPtr.h"
#include "math/Size.h"
#include "render/Image.h"
#include "sprite/RenderTexture.h"
#include "sprite/Sprite.h"

// A canvas holding a copy of one target picture, painted or erased through a Scribble the scene
// shares between its canvases, that measures how much of the picture's visible pixels it holds.
// Sides below 370 points are raised to 370, the picture centred in a transparent margin.
class DaubSprite : public eng::RenderTexture {
public:
    static constexpr int kMinimumSide = 370;

    // An empty canvas sized after the picture: show() fills it. Null when the picture cannot be
    // loaded or the canvas cannot be made.
    static DaubSprite* create(Scribble* scribble, const std::string& fileName);
    static DaubSprite* create(eng::Size size, Scribble* scribble, const std::string& fileName);

    bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned depthStencilFormat) override;

    // Queues the whole target picture over what the canvas holds.
    void show();
    // World points; dabs with the scribble's current target.
    virtual void paint(eng::Vec2 from, eng::Vec2 to);
    // A picture that cannot be loaded is reported and changes nothing.
    virtual void changeTarget(const std::string& fileName, bool clear);
    // Pixels with alpha above 10 and some colour: the visible ones.
    int calcute(const eng::Image& image) const;
    // Shares of the target's visible pixels erased from / present on the executed canvas.
    float easePercent() const;
    float paintPercent() const;
    void cleanupEverything();

    int getCanvasWidth() const { return canvasWidth; }
    int getCanvasHeight() const { return canvasHeight; }
    eng::Sprite* getTarget() const { return target.get(); }
    int getTargetPixelCount() const { return targetPixelCount; }

protected:
    DaubSprite() = default;

private:
    bool initWithPicture(eng::Size size, Scribble* owner, const std::string& fileName);
    // Canvas count over the target's count; a target without a visible pixel counts as erased.
    double paintedShare() const;

    Scribble* scribble = nullptr;
    eng::RefPtr<eng::Sprite> target;
    int targetPixelCount = 1;
    int canvasWidth = 0;
    int canvasHeight = 0;
};
