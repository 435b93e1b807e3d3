/*
 * Checks and clamps sound requests before passing them to a replaceable backend. The backend is
 * created by the first call that needs it, while the volumes live here, so they survive shutdown
 * or a change of backend. An empty file name is turned away before a backend is created.
 */
#include "audio/AudioEngine.h"

#include <algorithm>

#include "audio/SdlMixerBackend.h"
#include "base/Log.h"

namespace eng {

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    // A new backend knows nothing of earlier volume settings, so both are handed over before it
    // plays anything.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectVolume(effectVolume_);
}

AudioBackend& AudioEngine::backend() {
    if (!backend_) setBackend(std::make_unique<SdlMixerBackend>());
    return *backend_;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (file.empty()) {
        reportEmptyName();
        return;
    }
    backend().playMusic(file, loop);
}

void AudioEngine::reportEmptyName() {
    // The flag is shared by music and effects, so just the first empty name is logged.
    if (!reportedEmptyName_) log("audio: asked to play a sound with an empty file name");
    reportedEmptyName_ = true;
}

void AudioEngine::stopBackgroundMusic() { backend().stopMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() { return backend().isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (file.empty()) {
        reportEmptyName();
        return 0;
    }
    return backend().playEffect(file, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
}

void AudioEngine::stopEffect(unsigned id) {
    // playEffect returns 0 when nothing plays, so callers may pass that result back without
    // checking it.
    if (id != 0) backend().stopEffect(id);
}

void AudioEngine::stopAllEffects() { backend().stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setEffectVolume(effectVolume_);
}

}  // namespace eng
