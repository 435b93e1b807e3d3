/*
 * Wraps a canvas and a brush engine in one scene node and passes strokes on to the engine together
 * with that canvas. A caller files pictures with addTarget, chooses one with useTarget, gives the
 * brush a picture with setBrush and then paints. The filed pictures are not added as children
 * here; they serve as colour sources for the dabs.
 */
#include "Utils/Scribble/ScribbleNode.h"

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/TextureCache.h"

ScribbleNode* ScribbleNode::create(int width, int height) {
    return eng::autoreleasedIfInit(new ScribbleNode(), [&](ScribbleNode* node) { return node->initWithSize(width, height); });
}

bool ScribbleNode::initWithSize(int width, int height) {
    if (!init()) return false;
    canvas = eng::RenderTexture::create(width, height);
    if (!canvas) return false;
    addChild(canvas.get());
    scribble = std::make_unique<Scribble>(eng::Sprite::create());
    // Has to precede setTargetSolid, which writes into the program state created here. The blend
    // type sits on the sprite itself and does not depend on it.
    scribble->setBrushShader();
    scribble->setBrushType(Scribble::kBrushPaint);
    scribble->setTargetSolid(true);
    return true;
}

bool ScribbleNode::addTarget(const std::string& fileName, eng::Vec2 position) {
    eng::Sprite* picture = eng::Sprite::create(fileName);
    if (!picture) return false;
    picture->setPosition(position);
    // Filing a name again replaces the entry; if the former sprite is the current target,
    // Scribble's own reference keeps it alive.
    targets[fileName] = picture;
    return true;
}

eng::Sprite* ScribbleNode::filed(const std::string& fileName) const {
    auto entry = targets.find(fileName);
    if (entry != targets.end()) return entry->second.get();
    ENG_REPORT(false, "no target filed as \"%s\"", fileName.c_str());
    return nullptr;
}

bool ScribbleNode::useTarget(const std::string& fileName, eng::Vec2 position) {
    eng::Sprite* picture = filed(fileName);
    if (!picture) return false;
    // The move counts even when this picture is already the target and setTarget returns early,
    // since the position is read at each dab.
    picture->setPosition(position);
    scribble->setTarget(picture);
    return true;
}

bool ScribbleNode::useTarget(const std::string& fileName) {
    eng::Sprite* picture = filed(fileName);
    if (!picture) return false;
    scribble->setTarget(picture);
    return true;
}

bool ScribbleNode::setBrush(const std::string& fileName, Scribble::BrushType type) {
    eng::log("Warning: Dot use this function frequently");
    if (fileName.empty()) return false;
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(fileName);
    if (!texture) {
        ENG_REPORT(false, "brush is null");
        return false;
    }
    // Reached only with a loaded texture, so a failed call changes neither the picture nor the
    // blend type.
    scribble->setBrush(texture);
    scribble->setBrushType(type);
    return true;
}

bool ScribbleNode::setBrush(Scribble::BrushType type) {
    scribble->setBrushType(type);
    return true;
}

void ScribbleNode::paint(eng::Vec2 point) { scribble->paint(nullptr, canvas.get(), point); }

void ScribbleNode::paint(eng::Vec2 from, eng::Vec2 to) { scribble->paint(nullptr, canvas.get(), from, to); }

void ScribbleNode::paint(const std::vector<eng::Vec2>& points) { scribble->paint(nullptr, canvas.get(), points); }
