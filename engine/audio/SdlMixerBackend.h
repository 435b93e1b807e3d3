#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Plays through SDL_mixer at 44.1 kHz stereo. Files are recognised by their content, whatever their
// extension. With no usable sound device it falls back to SDL's silent "dummy" driver, so the
// game runs the same without speakers.
class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // False when not even the dummy driver opened; every call then does nothing.
    bool isOpen() const { return open_; }
    // The SDL audio driver in use ("dummy", "pulseaudio", ...), empty when closed.
    std::string driverName() const;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectVolume(float volume) override;

private:
    bool openDevice();
    bool openWithCurrentDriver();
    bool loadMusic(const std::string& file);
    void freeMusic();
    Mix_Chunk* chunkFor(const std::string& file);
    int freeChannel();
    void applyChannelVolume(int channel);
    void reportUndecodable(const std::string& file, const char* kind, const char* reason);

    bool ownsSubsystem_ = false;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    std::vector<std::uint8_t> musicBytes_;  // the stream the music decodes from, alive with it
    std::map<std::string, Mix_Chunk*> chunks_;  // null: the file cannot be played
    std::vector<unsigned> channelEffect_;  // the effect id last started on each channel
    std::vector<float> channelGain_;
    unsigned nextId_ = 1;
    float effectVolume_ = 1;
    std::set<std::string> reported_;
};

}  // namespace eng
