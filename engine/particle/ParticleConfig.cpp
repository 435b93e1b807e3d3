/*
 * Fills a particle description from a parsed property list and brings its riskier numbers into
 * range. Loading starts from the struct's defaults, overwrites the numbers and colours the list
 * supplies, and stores them as they come. The limits are applied separately by makePlayable, which
 * edits the config in place and reports the keys it changed.
 */
#include "particle/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "platform/PlistValue.h"

namespace eng {
namespace {

// An absent key leaves out untouched, so the default already in the field survives; readInt works
// the same way.
void readFloat(const PlistValue& list, const char* key, float& out) {
    const PlistValue& value = list[key];
    if (!value.isNone()) out = value.asFloat();
}

void readInt(const PlistValue& list, const char* key, int& out) {
    const PlistValue& value = list[key];
    if (!value.isNone()) out = value.asInt();
}

// An <array> of four reals r, g, b, a.
void readColor(const PlistValue& list, const char* key, Color4F& out) {
    // Any length but four keeps the whole default colour, so a short array never sets just some
    // channels.
    const PlistValue::Array& items = list[key].asArray();
    if (items.size() != 4) return;
    out = {items[0].asFloat(), items[1].asFloat(), items[2].asFloat(), items[3].asFloat()};
}

// `value` within [low, high], NaN to `fallback`; true when it had to change.
bool bring(float& value, float low, float high, float fallback) {
    // NaN is tested first because it compares false with both bounds, so clamp would pass it
    // through.
    float brought = std::isnan(value) ? fallback : std::clamp(value, low, high);
    bool changed = brought != value || std::isnan(value);
    value = brought;
    return changed;
}

}  // namespace

std::string ParticleConfig::makePlayable() {
    std::string changed;
    auto note = [&](bool did, const char* key) {
        if (did) changed += (changed.empty() ? "" : ", ") + std::string(key);
    };
    // Compared before the clamp below, which would hide the change: 9000 is noted here, then
    // becomes 4000.
    note(maxParticles < 0 || maxParticles > kMostParticles, "max_particles");
    maxParticles = std::clamp(maxParticles, 0, kMostParticles);
    // bring edits the field while the argument is evaluated, and note then records the key. A life
    // of -2 becomes 0 and adds "life".
    note(bring(life, 0, 3600, 1), "life");
    note(bring(lifeVar, 0, 3600, 0), "life_var");
    note(bring(emissionRate, 0, kMostEmissionRate, 0), "emission_rate");
    // Only NaN is replaced: the emitter reads any negative duration as endless, so -1 is a working
    // value here.
    note(std::isnan(duration), "duration");
    if (std::isnan(duration)) duration = -1;
    return changed;
}

ParticleConfig ParticleConfig::fromPlist(const PlistValue& list) {
    ParticleConfig c;
    readFloat(list, "duration", c.duration);
    readInt(list, "max_particles", c.maxParticles);
    readFloat(list, "life", c.life);
    readFloat(list, "life_var", c.lifeVar);
    readFloat(list, "emission_rate", c.emissionRate);
    readFloat(list, "start_size", c.startSize);
    readFloat(list, "start_size_var", c.startSizeVar);
    readFloat(list, "end_size", c.endSize);
    readFloat(list, "end_size_var", c.endSizeVar);
    readColor(list, "start_color", c.startColor);
    readColor(list, "start_color_var", c.startColorVar);
    readColor(list, "end_color", c.endColor);
    readColor(list, "end_color_var", c.endColorVar);
    readFloat(list, "angle", c.angle);
    readFloat(list, "angle_var", c.angleVar);
    readFloat(list, "speed", c.speed);
    readFloat(list, "speed_var", c.speedVar);
    readFloat(list, "gravity_x", c.gravity.x);
    readFloat(list, "gravity_y", c.gravity.y);
    readFloat(list, "source_x", c.source.x);
    readFloat(list, "source_y", c.source.y);
    readFloat(list, "source_var_x", c.sourceVar.x);
    readFloat(list, "source_var_y", c.sourceVar.y);
    readFloat(list, "radial_accel", c.radialAccel);
    readFloat(list, "radial_accel_var", c.radialAccelVar);
    readFloat(list, "tangential_accel", c.tangentialAccel);
    readFloat(list, "tangential_accel_var", c.tangentialAccelVar);
    readFloat(list, "start_spin", c.startSpin);
    readFloat(list, "start_spin_var", c.startSpinVar);
    readFloat(list, "end_spin", c.endSpin);
    readFloat(list, "end_spin_var", c.endSpinVar);
    readInt(list, "blend_src", c.blendSrc);
    readInt(list, "blend_dst", c.blendDst);
    c.texture = list["texture"].asString();
    return c;
}

}  // namespace eng
