#pragma once

#include <string>

#include "Items/SingleTon.h"

// The game's one way to the audio engine: a looping background track, effects, and the music and
// effect switches kept in user defaults. A switch only sets a volume; nothing stops.
class SoundPlayer : public SingleTon<SoundPlayer> {
public:
    // Reads both switches from the store, once.
    SoundPlayer();

    bool isMusicOpen() const { return musicOpen; }
    bool isSoundOpen() const { return soundOpen; }
    // Flips both switches (each on its own, even when they differ).
    void switchVolume();
    void switchMusic();
    void switchSound();

    // Starts `file` looping unless it is the track last asked for (then nothing changes, even if stopped).
    void playBackGroundMusic(const char* file);
    void stopBackGroundMusic();
    // Plays the remembered track again from its start; nothing before the first track.
    void resumeBackGroundMusic();

    void stopAlleffect();
    void playCommonEffect(const std::string& file);
    // Runs until stopAlleffect().
    void playCommonLoopEffect(const std::string& file);
    void playHomeClickedEffect();
    void playNextClickedEffect();
    void playResetClickedEffect();
    void playStartClickedEffect();
    void playPreviousClickedEffect();
    void playclickeffect();

private:
    void applyVolumes();

    std::string currentMusic = "nomusic";
    bool musicOpen = true;
    bool soundOpen = true;
};
