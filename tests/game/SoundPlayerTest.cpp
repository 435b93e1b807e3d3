/*
 * Checks the sound player against a recording audio backend and a defaults file in a temp folder,
 * so the tests need neither audible output nor the user's settings. The fixture installs both
 * before a test builds its player, since a new player takes its switches from the store and sets
 * the volumes to match. The tests then call the player and compare the recorded calls, the volumes
 * and the values read back from the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Utils/SoundPlayer.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingBackend.h"
#include "kit/TempDir.h"
#include "platform/UserDefaults.h"

namespace {

using Kind = eng::RecordingBackend::Kind;

class SoundPlayerTest : public ::testing::Test {
protected:
    SoundPlayerTest() {
        auto backend = std::make_unique<eng::RecordingBackend>();
        // The raw pointer has to be taken before the move, which hands ownership to the engine and
        // leaves the local pointer empty.
        audio = backend.get();
        eng::AudioEngine::instance().setBackend(std::move(backend));
        eng::UserDefaults::reopen(store);
    }
    // This body runs before the members are destroyed, so the engine is shut down while the temp
    // folder still exists.
    ~SoundPlayerTest() override { eng::AudioEngine::instance().shutdown(); }

    // What a restarted program would read back from the store.
    bool stored(const std::string& key) const { return eng::UserDefaults(store).getBool(key, true); }
    int calls(Kind kind) const {
        int n = 0;
        // The comparison counts as 0 or 1, so n ends as the number of calls of that kind.
        for (const auto& call : audio->calls()) n += call.kind == kind;
        return n;
    }

    // Must stay declared above store, whose initialiser uses it; members are initialised in order
    // of declaration.
    kit::TempDir dir;
    std::filesystem::path store = dir / "defaults.plist";
    eng::RecordingBackend* audio = nullptr;
};

TEST_F(SoundPlayerTest, SwitchesComeFromTheStore) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare;
        bool music, sound;
    };
    auto storing = [](bool music, bool sound) {
        // The switches are captured by value because the returned function runs later, when the
        // arguments of storing are gone.
        return [=](const std::filesystem::path& file) {
            eng::UserDefaults defaults(file);
            defaults.setBool("isMusicOpen", music);
            defaults.setBool("isSoundOpen", sound);
            // Without the flush the values might not be in the file yet when the shared defaults
            // are reopened from it.
            defaults.flush();
        };
    };
    const Case cases[] = {
        {"empty store", [](const std::filesystem::path&) {}, true, true},
        {"music off", storing(false, true), false, true},
        {"both off", storing(false, false), false, false},
        {"corrupt file", [](const std::filesystem::path& file) { std::ofstream(file) << "not a plist"; }, true, true},
    };
    for (const Case& c : cases) {
        // Clears what the row before left behind. On the first row there may be no file, which
        // remove accepts.
        std::filesystem::remove(store);
        c.prepare(store);
        // The order matters: the file is prepared first, then the shared defaults are reopened,
        // and the player is built last because it reads the switches once at that point.
        eng::UserDefaults::reopen(store);
        SoundPlayer player;
        EXPECT_EQ(player.isMusicOpen(), c.music) << c.what;
        EXPECT_EQ(player.isSoundOpen(), c.sound) << c.what;
        // An open music switch means a volume of 0.8, not full; effects use 1.0. A closed switch
        // is a volume of zero.
        EXPECT_FLOAT_EQ(audio->musicVolume(), c.music ? 0.8f : 0.0f) << c.what;
        EXPECT_FLOAT_EQ(audio->effectVolume(), c.sound ? 1.0f : 0.0f) << c.what;
    }
}

TEST_F(SoundPlayerTest, SwitchVolumeWritesAndFlushesBothKeysEachTime) {
    SoundPlayer player;
    player.switchVolume();
    EXPECT_FALSE(player.isMusicOpen());
    EXPECT_FALSE(player.isSoundOpen());
    // The stored helper falls back to true for an absent key, so false proves that the key was
    // written to the file.
    EXPECT_FALSE(stored("isMusicOpen"));
    EXPECT_FALSE(stored("isSoundOpen"));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0);
    EXPECT_FLOAT_EQ(audio->effectVolume(), 0);

    player.switchVolume();
    EXPECT_TRUE(stored("isMusicOpen"));
    EXPECT_TRUE(stored("isSoundOpen"));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio->effectVolume(), 1.0f);
}

// The title screen flips both together, so switches that differ stay different.
TEST_F(SoundPlayerTest, SwitchVolumeFlipsEachSwitchOnItsOwn) {
    SoundPlayer player;
    // Music is now off and sound on; flipping both gives music on and sound off, not one common
    // value.
    player.switchMusic();
    player.switchVolume();
    EXPECT_TRUE(player.isMusicOpen());
    EXPECT_FALSE(player.isSoundOpen());
}

TEST_F(SoundPlayerTest, SameTrackStartsOnceAndIsNotRestartedAfterAStop) {
    SoundPlayer player;
    player.playBackGroundMusic("sound/startbg.mp3");
    player.playBackGroundMusic("sound/startbg.mp3");
    EXPECT_EQ(audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_TRUE(audio->isMusicPlaying());

    // Stopping does not make the player forget the track, so asking for the same name again is
    // still ignored. Resuming is the way to hear it again.
    player.stopBackGroundMusic();
    player.playBackGroundMusic("sound/startbg.mp3");
    EXPECT_EQ(audio->musicPlayCount("sound/startbg.mp3"), 1);
    EXPECT_FALSE(audio->isMusicPlaying());

    // Resuming after a stop issues a new looping play, which raises the count to 2.
    player.resumeBackGroundMusic();
    EXPECT_EQ(audio->musicPlayCount("sound/startbg.mp3"), 2);
    EXPECT_EQ(audio->calls().back().kind, Kind::MusicPlay);
    EXPECT_TRUE(audio->calls().back().loop);
}

TEST_F(SoundPlayerTest, NewTrackStopsTheRunningOneAndLoops) {
    SoundPlayer player;
    player.playBackGroundMusic("sound/startbg.mp3");
    // Drops the calls made so far, so that the two expected below belong to the change of track
    // alone.
    audio->clear();
    player.playBackGroundMusic("sound/gamebg.mp3");
    ASSERT_EQ(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0].kind, Kind::MusicStop);
    EXPECT_EQ(audio->calls()[1].kind, Kind::MusicPlay);
    EXPECT_EQ(audio->calls()[1].file, "sound/gamebg.mp3");
    EXPECT_TRUE(audio->calls()[1].loop);
}

TEST_F(SoundPlayerTest, ResumeBeforeAnyTrackDoesNothing) {
    SoundPlayer player;
    // Building the player may already have recorded calls, and these must not count here.
    audio->clear();
    player.resumeBackGroundMusic();
    EXPECT_TRUE(audio->calls().empty());
}

TEST_F(SoundPlayerTest, MutedTrackStillStartsAndIsHeardWhenMusicComesBack) {
    SoundPlayer player;
    player.switchMusic();
    player.playBackGroundMusic("sound/surfingbg.mp3");
    EXPECT_EQ(audio->currentTrack(), "sound/surfingbg.mp3");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0);

    // Opening the switch just raises the volume of the track that is already running, so the play
    // count stays at 1.
    player.switchMusic();
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.8f);
    EXPECT_EQ(audio->musicPlayCount("sound/surfingbg.mp3"), 1);
}

TEST_F(SoundPlayerTest, NamedEffectsPlayTheirFilesOnce) {
    // Pairs a member function with the file it must play, so one loop can check all the named
    // effects.
    struct Case {
        void (SoundPlayer::*play)();
        const char* file;
    };
    const Case cases[] = {
        {&SoundPlayer::playHomeClickedEffect, "sound/studio basic/home.mp3"},
        {&SoundPlayer::playNextClickedEffect, "sound/studio basic/next.mp3"},
        {&SoundPlayer::playResetClickedEffect, "sound/studio basic/reset.mp3"},
        {&SoundPlayer::playStartClickedEffect, "sound/studio basic/start.mp3"},
        {&SoundPlayer::playPreviousClickedEffect, "sound/studio basic/previous.mp3"},
        {&SoundPlayer::playclickeffect, "click.wav"},
    };
    SoundPlayer player;
    for (const Case& c : cases) {
        // With the record emptied, exactly one call may follow, and calls()[0] is the one made by
        // this row.
        audio->clear();
        (player.*c.play)();
        ASSERT_EQ(audio->calls().size(), 1u) << c.file;
        const auto& call = audio->calls()[0];
        EXPECT_EQ(call.kind, Kind::EffectPlay);
        EXPECT_EQ(call.file, c.file);
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
}

TEST_F(SoundPlayerTest, StopAllEffectsEndsLoopingOnes) {
    SoundPlayer player;
    player.playCommonLoopEffect("sound/fry.mp3");
    player.playCommonLoopEffect("sound/water.mp3");
    player.playCommonEffect("sound/pop.mp3");
    // The pop effect is a one-shot and does not count among the loops.
    EXPECT_EQ(audio->playingLoops().size(), 2u);
    player.stopAlleffect();
    EXPECT_TRUE(audio->playingLoops().empty());
    EXPECT_TRUE(audio->loopStopped("sound/fry.mp3"));
    EXPECT_TRUE(audio->loopStopped("sound/water.mp3"));
    // Both loops end through a single stop-all call, not through one stop for each.
    EXPECT_EQ(calls(Kind::EffectStopAll), 1);
}

}  // namespace
