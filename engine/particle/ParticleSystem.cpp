/*
 * Turns a particle list file into a scene node that simulates and draws its effect. Creation
 * parses the list into a config, builds the emitter from it, then loads the picture and settles
 * the blend; the other methods rely on that emitter being there. While the node is entered in a
 * scene, update() feeds the emitter the elapsed time and the node's world position, and draw()
 * turns the live particles into quads for a single renderer call.
 */
#include "particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {
namespace {

// Clamping comes before the cast, so a colour pushed outside 0..1 saturates instead of wrapping.
// 0.5 gives 127.5, which lround takes to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Premultiplying scales the colour but leaves alpha alone: red 1 at alpha 0.5 becomes (128, 0, 0,
// 128).
Color4B vertexColor(const Color4F& c, bool premultiplied) {
    float k = premultiplied ? c.a : 1.0f;
    return {toByte(c.r * k), toByte(c.g * k), toByte(c.b * k), toByte(c.a)};
}

// A square of the particle's size centred on it, turned clockwise by its rotation.
SpriteQuad particleQuad(const Particle& p, Color4B color) {
    float half = p.size / 2;
    float radians = p.rotation * 3.14159265358979323846f / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    // x and y are offsets from the centre with y pointing up, while v grows downwards. At 90
    // degrees the top-left corner (-h, h) lands on (h, h), which is the clockwise turn.
    auto corner = [&](float x, float y, float u, float v) {
        return SpriteVertex{p.position.x + x * cs + y * sn, p.position.y - x * sn + y * cs, color, u, v};
    };
    return {corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
            corner(half, half, 1, 0)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& listFile) {
    return autoreleasedIfInit(new ParticleSystem(),
                              [&](ParticleSystem* system) { return system->init() && system->initWithList(listFile); });
}

bool ParticleSystem::initWithList(const std::string& listFile) {
    std::optional<std::string> text = FileUtils::instance().readText(listFile);
    std::optional<PlistValue> list = text ? PlistReader::parse(*text) : std::nullopt;
    if (!list || list->kind() != PlistValue::Kind::Dict) {
        ENG_REPORT(false, "particle list \"%s\" cannot be read", listFile.c_str());
        AssetFailures::instance().record(listFile);
        return false;
    }
    ParticleConfig config = ParticleConfig::fromPlist(*list);
    // Must run before the emitter is built, since the emitter takes its settings from the
    // corrected config. The returned text names what was changed and is empty when nothing was.
    std::string changed = config.makePlayable();
    ENG_REPORT(changed.empty(), "particle list \"%s\": %s out of range, brought within bounds", listFile.c_str(),
               changed.c_str());
    emitter_ = std::make_unique<ParticleEmitter>(config);
    setPosition(config.source);
    if (!config.texture.empty()) {
        // The picture's name is relative to the folder of the list, not to the search paths. A
        // picture that fails to load is reported, but the effect is still created.
        texture_ = TextureCache::getInstance().addImage(
            (std::filesystem::path(listFile).parent_path() / config.texture).string());
        ENG_REPORT(texture_, "particle list \"%s\": picture \"%s\" cannot be loaded", listFile.c_str(),
                   config.texture.c_str());
    }
    // Textures are premultiplied, so a straight-alpha source factor becomes ONE with
    // premultiplied vertex colours: the same look without darkened edges.
    blend_ = {static_cast<unsigned>(config.blendSrc), static_cast<unsigned>(config.blendDst)};
    if (blend_.src == GL_SRC_ALPHA) blend_.src = GL_ONE;
    // Read after the replacement above, so lists that ask for GL_ONE and lists that ask for
    // GL_SRC_ALPHA both get premultiplied vertex colours.
    premultiplied_ = blend_.src == GL_ONE;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    Node::update(dt);
    emitter_->update(dt, convertToWorldSpace(Vec2{}));
    // Kept last, so that nothing here touches the node once it has left its parent.
    if (autoRemove_ && emitter_->isFinished()) removeFromParent();
}

// The world transform is ignored because the particles already hold world positions; applying it
// would move them twice. quads_ is a member so that its storage is reused from frame to frame.
void ParticleSystem::draw(Renderer& renderer, const AffineTransform&) {
    const std::vector<Particle>& particles = emitter_->particles();
    if (particles.empty()) return;
    quads_.clear();
    for (const Particle& p : particles) quads_.push_back(particleQuad(p, vertexColor(p.color, premultiplied_)));
    renderer.drawQuads(quads_.data(), quads_.size(), texture_.get(), blend_);
}

}  // namespace eng
