#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Scribble/Scribble.h"
#include "base/RefPtr.h"
#include "node/Node.h"
#include "sprite/RenderTexture.h"

// Free painting: a canvas of its own (its child) painted through a Scribble it owns, with a table
// of named target pictures to take the colours from. The brush starts empty, painting, solid.
class ScribbleNode : public eng::Node {
public:
    static ScribbleNode* create(int width, int height);

    // Files the picture under its file name, at `position` in canvas points; false when the
    // picture cannot be made.
    bool addTarget(const std::string& fileName, eng::Vec2 position);
    // The filed picture (moved to `position`) becomes the brush's target; false for a name never
    // filed.
    bool useTarget(const std::string& fileName, eng::Vec2 position);
    bool useTarget(const std::string& fileName);
    // False for an empty name or a picture that cannot be loaded; the brush is then kept.
    bool setBrush(const std::string& fileName, Scribble::BrushType type);
    bool setBrush(Scribble::BrushType type);
    // The brush is always in use; kept for callers that ask for it.
    void useBrush() {}

    Scribble* getScribble() const { return scribble.get(); }
    eng::RenderTexture* getCanvas() const { return canvas.get(); }

    // World points, painted with the current target.
    void paint(eng::Vec2 point);
    void paint(eng::Vec2 from, eng::Vec2 to);
    void paint(const std::vector<eng::Vec2>& points);

private:
    ScribbleNode() = default;
    bool initWithSize(int width, int height);
    eng::Sprite* filed(const std::string& fileName) const;

    std::unique_ptr<Scribble> scribble;
    eng::RefPtr<eng::RenderTexture> canvas;
    std::map<std::string, eng::RefPtr<eng::Sprite>> targets;
};
