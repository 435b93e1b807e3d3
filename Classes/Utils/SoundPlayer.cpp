/*
 * Turns two saved switches and the name of the last requested track into calls on the audio
 * engine. Each flip is stored and then both volumes are set again from the flags, so music that is
 * switched off keeps running silently. The track name survives a stop, which is what lets
 * resumeBackGroundMusic start it again.
 */
#include "Utils/SoundPlayer.h"

#include "audio/AudioEngine.h"
#include "platform/UserDefaults.h"

namespace {
constexpr const char* kMusicKey = "isMusicOpen";
constexpr const char* kSoundKey = "isSoundOpen";
// Must equal the starting value of currentMusic, or a resume before the first track would try to
// play a file of that name.
constexpr const char* kNoMusic = "nomusic";

eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }

void store(const char* key, bool value) {
    eng::UserDefaults& defaults = eng::UserDefaults::instance();
    defaults.setBool(key, value);
    defaults.flush();
}
}  // namespace

SoundPlayer::SoundPlayer() {
    // With nothing stored yet, both switches start on.
    soundOpen = eng::UserDefaults::instance().getBool(kSoundKey, true);
    musicOpen = eng::UserDefaults::instance().getBool(kMusicKey, true);
    applyVolumes();
}

void SoundPlayer::switchVolume() {
    switchMusic();
    switchSound();
}

void SoundPlayer::switchMusic() {
    musicOpen = !musicOpen;
    store(kMusicKey, musicOpen);
    applyVolumes();
}

void SoundPlayer::switchSound() {
    soundOpen = !soundOpen;
    store(kSoundKey, soundOpen);
    applyVolumes();
}

void SoundPlayer::applyVolumes() {
    audio().setBackgroundMusicVolume(musicOpen ? 0.8f : 0.0f);
    audio().setEffectsVolume(soundOpen ? 1.0f : 0.0f);
}

void SoundPlayer::playBackGroundMusic(const char* file) {
    // Compared by text, not by pointer, so asking for the current track again does not restart it.
    // `file` must not be null.
    if (currentMusic == file) return;
    currentMusic = file;
    if (audio().isBackgroundMusicPlaying()) audio().stopBackgroundMusic();
    audio().playBackgroundMusic(currentMusic, true);
}

void SoundPlayer::stopBackGroundMusic() { audio().stopBackgroundMusic(); }

void SoundPlayer::resumeBackGroundMusic() {
    if (currentMusic == kNoMusic) return;
    audio().playBackgroundMusic(currentMusic, true);
}

void SoundPlayer::stopAlleffect() { audio().stopAllEffects(); }
// The sound switch needs no test here: when it is off, the effects volume is already 0 and the
// effect runs unheard.
void SoundPlayer::playCommonEffect(const std::string& file) { audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }
void SoundPlayer::playCommonLoopEffect(const std::string& file) { audio().playEffect(file, true, 1.0f, 0.0f, 1.0f); }
void SoundPlayer::playHomeClickedEffect() { playCommonEffect("sound/studio basic/home.mp3"); }
void SoundPlayer::playNextClickedEffect() { playCommonEffect("sound/studio basic/next.mp3"); }
void SoundPlayer::playResetClickedEffect() { playCommonEffect("sound/studio basic/reset.mp3"); }
void SoundPlayer::playStartClickedEffect() { playCommonEffect("sound/studio basic/start.mp3"); }
void SoundPlayer::playPreviousClickedEffect() { playCommonEffect("sound/studio basic/previous.mp3"); }
void SoundPlayer::playclickeffect() { playCommonEffect("click.wav"); }
