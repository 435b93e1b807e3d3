#pragma once

#include <memory>
#include <string>

#include "audio/AudioBackend.h"

namespace eng {

// The one way to the speakers: a background track at a time and any number of effects.
class AudioEngine {
public:
    static AudioEngine& instance();

    // Replaces the backend (tests and the headless host install a recorder). Without one, the
    // mixer backend is made on first use.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();
    // Stops everything and closes the backend; the next call makes a new one.
    void shutdown() { backend_.reset(); }

    // Starts the track from its beginning; any other track stops.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // 0 when nothing plays (an empty or missing file).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectVolume_; }

private:
    AudioEngine() = default;
    void reportEmptyName();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool reportedEmptyName_ = false;
};

}  // namespace eng
