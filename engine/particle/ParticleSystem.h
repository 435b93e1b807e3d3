#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "node/Node.h"
#include "particle/ParticleEmitter.h"
#include "render/BlendFunc.h"
#include "render/SpriteQuad.h"
#include "render/Texture2D.h"

namespace eng {

// A particle effect from a particle list. Particles are born at the node's current world position
// and then move on their own, so moving the node drags only the new ones along.
class ParticleSystem : public Node {
public:
    // Null (with a report naming the file) when the list cannot be read.
    static ParticleSystem* create(const std::string& listFile);

    void setDuration(float seconds) { emitter_->setDuration(seconds); }
    float getDuration() const { return emitter_->config().duration; }
    void setTotalParticles(int count) { emitter_->setMaxParticles(count); }
    int getTotalParticles() const { return emitter_->config().maxParticles; }
    void setGravity(const Vec2& gravity) { emitter_->setGravity(gravity); }
    Vec2 getGravity() const { return emitter_->config().gravity; }
    // Leaves its parent (with cleanup) once finished.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    bool isActive() const { return emitter_->isActive(); }
    // The duration has run out and no particle is left.
    bool isFinished() const { return emitter_->isFinished(); }
    std::size_t getParticleCount() const { return emitter_->particles().size(); }
    const ParticleEmitter& emitter() const { return *emitter_; }
    BlendFunc getBlendFunc() const { return blend_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    ParticleSystem() = default;
    bool initWithList(const std::string& listFile);

    std::unique_ptr<ParticleEmitter> emitter_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    bool premultiplied_ = true;  // vertex colours carry their alpha in (textures are premultiplied)
    bool autoRemove_ = false;
    std::vector<SpriteQuad> quads_;
};

}  // namespace eng
