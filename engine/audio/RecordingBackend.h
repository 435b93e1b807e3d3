#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"

namespace eng {

// Plays nothing and writes down every call, with the frame it came in, for tests to read back.
// A started track counts as playing until it is stopped; a looped effect until it is stopped.
class RecordingBackend : public AudioBackend {
public:
    enum class Kind { MusicPlay, MusicStop, MusicVolume, EffectPlay, EffectStop, EffectStopAll, EffectVolume };

    struct Call {
        std::uint64_t frame = 0;
        Kind kind{};
        std::string file;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float volume = 0;
        unsigned id = 0;
        // One readable line, e.g. "12 effect play sound/fry.m4a loop pitch 1 pan 0 gain 1 -> 3".
        std::string line() const;
    };

    explicit RecordingBackend(std::function<std::uint64_t()> frameNumber = {});

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectVolume(float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    // Forgets the calls and the stopped loops; the current state stays.
    void clear() {
        calls_.clear();
        stoppedLoops_.clear();
    }

    // The last track asked for, playing or not; empty before any.
    const std::string& currentTrack() const { return track_; }
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }
    int musicPlayCount(const std::string& file) const;
    int effectPlayCount(const std::string& file) const;
    // Files of the looped effects still playing, one entry per effect.
    std::vector<std::string> playingLoops() const;
    // True once a looped effect of this file has been stopped, alone or with all the others.
    bool loopStopped(const std::string& file) const;

private:
    Call& record(Kind kind);
    int count(Kind kind, const std::string& file) const;

    std::function<std::uint64_t()> frameNumber_;
    std::vector<Call> calls_;
    std::string track_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    std::map<unsigned, std::string> loops_;
    std::vector<std::string> stoppedLoops_;
    unsigned nextId_ = 1;
};

}  // namespace eng
