/*
 * Tests the audio engine with two backends. The recording backend is installed into the shared
 * AudioEngine and writes down each call with a frame number, so those tests compare state and text
 * lines, then shut the engine down. The mixer tests drive SdlMixerBackend directly, on small MP3
 * and WAV files made in a temporary folder that the fixture puts on the search path, and look at
 * SDL_mixer's channels to see what is really playing.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Sound.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "audio/SdlMixerBackend.h"
#include "kit/CapturedLog.h"
#include "kit/TempDir.h"
#include "platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioEngine;
using eng::RecordingBackend;

// A sine wave with a peak of 0.5, half of full scale. The sample count is the length times the
// generator's rate, rounded down.
std::vector<float> tone(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * assetgen::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.0627f * static_cast<float>(i));
    return samples;
}

// 16-bit mono PCM at 22.05 kHz, written by hand so the mixer must convert it.
void writeWav(const fs::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    // For 0.3 s this is 6615 frames, or 13230 bytes of sample data at two bytes each.
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // A RIFF size leaves out the first 8 bytes of the file: the 44-byte header less 8 is 36, plus
    // the data.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    // Format chunk in its fixed order: chunk size 16, PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    // The cast keeps the two's complement bits of negative samples, so -8000 is written as 57536
    // and read back as -8000.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(std::lround(8000 * std::sin(0.1 * i))));
}

TEST(RecordingAudio, RecordsEveryCallWithItsFrameAndKeepsThePlayingState) {
    std::uint64_t frame = 0;
    AudioEngine& audio = AudioEngine::instance();
    // The clock captures frame by reference, so assigning to it below changes the stamp on later
    // calls.
    audio.setBackend(std::make_unique<RecordingBackend>([&] { return frame; }));
    auto& recorder = dynamic_cast<RecordingBackend&>(audio.backend());
    // A new backend is given the engine's current volumes; clearing makes the record start with
    // the calls below.
    recorder.clear();

    frame = 3;
    audio.playBackgroundMusic("sound/startbg.mp3", true);
    audio.setBackgroundMusicVolume(0.8f);
    unsigned fry = audio.playEffect("sound/fry.m4a", true);
    unsigned once = audio.playEffect("sound/eatapple.mp3");
    frame = 9;
    audio.playEffect("sound/eatapple.mp3");
    // Out of range on purpose: the engine limits it to 1, and the record shows the limited value.
    audio.setEffectsVolume(1.5f);
    unsigned bubble = audio.playEffect("sound/bubble.mp3", true);
    audio.stopEffect(bubble);
    audio.stopEffect(once);  // already over: harmless

    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(recorder.currentTrack(), "sound/startbg.mp3");
    // One-shots are counted by play calls, while playingLoops lists looped effects only, so just
    // fry.m4a is left once bubble.mp3 is stopped.
    EXPECT_EQ(recorder.effectPlayCount("sound/eatapple.mp3"), 2);
    EXPECT_EQ(recorder.playingLoops(), std::vector<std::string>{"sound/fry.m4a"});
    EXPECT_TRUE(recorder.loopStopped("sound/bubble.mp3"));
    EXPECT_FALSE(recorder.loopStopped("sound/fry.m4a"));
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(std::set<unsigned>({fry, once, bubble}).size(), 3u);
    EXPECT_NE(fry, 0u);

    frame = 20;
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    EXPECT_TRUE(recorder.loopStopped("sound/fry.m4a"));
    EXPECT_TRUE(recorder.playingLoops().empty());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Stopping the music ends playback but keeps the name of the last track.
    EXPECT_EQ(recorder.currentTrack(), "sound/startbg.mp3");

    std::vector<std::string> lines;
    for (const auto& call : recorder.calls()) lines.push_back(call.line());
    // The second eatapple play did not keep its id. Ids are handed out one after another, so it
    // must be once + 1. The stop of the finished effect is recorded too, though it changes
    // nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "3 music play sound/startbg.mp3 loop",
                         "3 music volume 0.8",
                         "3 effect play sound/fry.m4a loop pitch 1 pan 0 gain 1 -> " + std::to_string(fry),
                         "3 effect play sound/eatapple.mp3 once pitch 1 pan 0 gain 1 -> " + std::to_string(once),
                         "9 effect play sound/eatapple.mp3 once pitch 1 pan 0 gain 1 -> " + std::to_string(once + 1),
                         "9 effect volume 1",
                         "9 effect play sound/bubble.mp3 loop pitch 1 pan 0 gain 1 -> " + std::to_string(bubble),
                         "9 effect stop " + std::to_string(bubble),
                         "9 effect stop " + std::to_string(once),
                         "20 effect stop all",
                         "20 music stop",
                     }));
    // The backend's clock refers to a local variable, so the engine is shut down before that
    // variable goes away.
    audio.shutdown();
}

TEST(RecordingAudio, EmptyNamesPlayNothingAndAreReportedOnce) {
    AudioEngine& audio = AudioEngine::instance();
    audio.setBackend(std::make_unique<RecordingBackend>());
    auto& recorder = dynamic_cast<RecordingBackend&>(audio.backend());
    recorder.clear();
    kit::CapturedLog log;
    EXPECT_EQ(audio.playEffect(""), 0u);
    EXPECT_EQ(audio.playEffect("", true), 0u);
    audio.playBackgroundMusic("", true);
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // At most one, not exactly one: the report is made once, so it may already have been used up
    // before this test.
    EXPECT_LE(log.count("empty file name"), 1);
    audio.shutdown();
}

TEST(RecordingAudio, NewBackendTakesTheVolumesAlreadySet) {
    AudioEngine& audio = AudioEngine::instance();
    audio.setBackend(std::make_unique<RecordingBackend>());
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0.5f);
    // The volumes live in the engine, so this second backend must receive 0 and 0.5 without being
    // told again.
    audio.setBackend(std::make_unique<RecordingBackend>());
    auto& fresh = dynamic_cast<RecordingBackend&>(audio.backend());
    EXPECT_EQ(fresh.musicVolume(), 0.0f);
    EXPECT_EQ(fresh.effectVolume(), 0.5f);
    // The engine outlives the test and keeps its volumes; full volume is put back for the tests
    // that follow.
    audio.setBackgroundMusicVolume(1);
    audio.setEffectsVolume(1);
    audio.shutdown();
}

// The real mixer on SDL's dummy driver, decoding files made here.
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = eng::FileUtils::instance().searchPaths();
        fs::create_directories(dir_ / "sound/studio basic");
        assetgen::writeMp3(tone(0.3), (dir_ / "sound/studio basic/next.mp3").string());
        // MP3 data under an .m4a name, so the file plays only if the format is found from its
        // content.
        assetgen::writeMp3(tone(0.3), (dir_ / "sound/fry.m4a").string());
        writeWav(dir_ / "click.wav", 0.3);
        std::ofstream(dir_ / "sound/noise.mp3") << "this is not a sound";
        // Opening the stream and dropping it at once leaves a file of zero bytes.
        std::ofstream(dir_ / "sound/empty.mp3");
        eng::FileUtils::instance().setSearchPaths({dir_.path().string()});
    }
    void TearDown() override { eng::FileUtils::instance().setSearchPaths(saved_); }

    kit::TempDir dir_;
    std::vector<std::string> saved_;
};

const char* const kPlayable[] = {"sound/studio basic/next.mp3", "sound/fry.m4a", "click.wav"};

TEST_F(MixerAudio, DecodesMp3AndWavByContentAsMusicAndEffects) {
    eng::SdlMixerBackend mixer;
    ASSERT_TRUE(mixer.isOpen());
    for (const char* file : kPlayable) {
        // Looped, so the track cannot run out before the check that it is playing.
        mixer.playMusic(file, true);
        EXPECT_TRUE(mixer.isMusicPlaying()) << file;
        mixer.stopMusic();
        EXPECT_FALSE(mixer.isMusicPlaying()) << file;
        unsigned id = mixer.playEffect(file, false, 1, 0, 1);
        EXPECT_NE(id, 0u) << file;
        mixer.stopEffect(id);
    }
}

TEST_F(MixerAudio, UnplayableFilesPlayNothingAndAreLoggedOnceByName) {
    // Missing names are remembered process-wide, so each run asks for a new one.
    static int run = 0;
    const std::string kUnplayable[] = {"sound/noise.mp3", "sound/empty.mp3",
                                       "sound/missing " + std::to_string(++run) + ".mp3"};
    eng::SdlMixerBackend mixer;
    kit::CapturedLog log;
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const auto& file : kUnplayable) {
            // Each file is asked for four times, as effect and as music in two attempts, yet may
            // be logged only once.
            EXPECT_EQ(mixer.playEffect(file, true, 1, 0, 1), 0u) << file;
            mixer.playMusic(file, true);
            EXPECT_FALSE(mixer.isMusicPlaying()) << file;
        }
    }
    // The quotes are part of the search text, so a name counts only where the log quotes exactly
    // that name.
    for (const auto& file : kUnplayable) EXPECT_EQ(log.count("\"" + file + "\""), 1) << file;
    // A good track still plays after the bad ones.
    mixer.playMusic("sound/fry.m4a", true);
    EXPECT_TRUE(mixer.isMusicPlaying());
}

TEST_F(MixerAudio, LoopedEffectsPlayUntilStoppedAndIdsStayDistinct) {
    eng::SdlMixerBackend mixer;
    std::set<unsigned> ids;
    // Twenty loops at once are more than the eight channels SDL_mixer has by default, so the
    // backend has to provide more for every effect to get an id.
    for (int i = 0; i < 20; ++i) ids.insert(mixer.playEffect(i % 2 ? "click.wav" : "sound/fry.m4a", true, 1, -0.5f, 1));
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(Mix_Playing(-1), 20);

    unsigned first = *ids.begin();
    mixer.stopEffect(first);
    // The second stop of the same id must not end some other effect: 19 stay playing.
    mixer.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 19);
    mixer.setEffectVolume(0);
    EXPECT_EQ(Mix_Playing(-1), 19);  // silent, not stopped
    // A volume of -1 asks SDL_mixer for the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(5, -1), 0);
    mixer.setEffectVolume(1);
    // The stopped first effect freed channel 0, which takes the next one, at half gain.
    EXPECT_NE(mixer.playEffect("click.wav", false, 1, 0, 0.5f), 0u);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME);
    // The overall volume multiplies each effect's own gain. With a maximum of 128, channel 0 goes
    // from 64 to 32 (0.5 x 0.5) and channel 5 from 128 to 64.
    mixer.setEffectVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 2);
    mixer.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    mixer.stopEffect(*ids.rbegin());  // after stop all: harmless
}

TEST_F(MixerAudio, ClosesCleanlyAfterSdlHasShutDown) {
    auto mixer = std::make_unique<eng::SdlMixerBackend>();
    mixer->playMusic("sound/fry.m4a", true);
    EXPECT_NE(mixer->playEffect("click.wav", true, 1, 0, 1), 0u);
    // SDL goes down while music and a loop are still playing, so the backend's destructor runs
    // with the audio subsystem already closed.
    SDL_Quit();
    mixer.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MixerAudio, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    // Copied into a string because setenv can invalidate the pointer getenv returned. An empty
    // value means the variable is removed again at the end.
    std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // Set before the mixer is built, since SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    kit::CapturedLog log;
    {
        // The inner block destroys the mixer before the environment is restored and before the
        // last check that SDL audio is closed.
        eng::SdlMixerBackend mixer;
        EXPECT_TRUE(mixer.isOpen());
        EXPECT_EQ(mixer.driverName(), "dummy");
        EXPECT_TRUE(log.contains("falling back to the dummy driver"));
        EXPECT_NE(mixer.playEffect("click.wav", false, 1, 0, 1), 0u);
    }
    if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
