#pragma once

#include <string>

namespace eng {

// What plays the sound: the real mixer, or a recorder in tests. Volumes are 0..1; effect ids are
// never 0 for an effect that plays.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    // Harmless for an effect that has ended.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    // Applies to the effects playing now and to later ones.
    virtual void setEffectVolume(float volume) = 0;
};

}  // namespace eng
