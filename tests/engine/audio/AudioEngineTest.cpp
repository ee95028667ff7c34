/*
 * Drives the AudioEngine singleton through its music and effect calls and checks states, volumes,
 * preloads and the record of what was played. Most sounds are WAV files written to a temporary
 * folder that FileUtils searches, so their length decides when a track played once ends. Time
 * passes only when a test calls frames(), which feeds update() steps of 1/60 s. Both singletons
 * are destroyed around each test, so neither volumes nor tracks carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioBytes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

using engine::AudioEngine;
using State = engine::AudioEngine::State;
using Kind = engine::AudioEngine::Kind;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
        // Must follow destroyInstance(), which would drop the path again.
        engine::FileUtils::getInstance().addSearchPath(dir.path());
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    AudioEngine& audio() { return AudioEngine::getInstance(); }
    // A WAV file of the given length in the search path, named as given.
    std::string sound(const std::string& name, double seconds) {
        // The WAV data runs at 8000 bytes per second, so 0.25 s becomes 2000 bytes.
        dir.write(name, audiotest::wav(static_cast<uint32_t>(seconds * 8000)));
        return name;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) audio().update(1.0f / 60.0f);
    }

    // As a member it is made before SetUp() and removed after TearDown(), so the folder exists as
    // long as FileUtils points to it.
    testsupport::TempDir dir;
};

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    // NaN compares false with both bounds, so comparisons alone could let it through; it has to
    // end as 0. Values inside the range are kept exactly, hence EXPECT_EQ on floats.
    const struct {
        float asked, kept;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        audio().setBackgroundMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_EQ(audio().getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio().getEffectsVolume(), c.kept) << c.asked;
    }
}

TEST_F(AudioEngineTest, MusicMovesThroughPlayingPausedAndStopped) {
    std::string tune = sound("tune.wav", 3.0);
    // Set before playing, because the record keeps the volume at the start: it still reads 0.5
    // below, after the volume has gone to 0.
    audio().setBackgroundMusicVolume(0.5f);
    audio().playBackgroundMusic(tune, true);
    EXPECT_EQ(audio().getBackgroundMusicState(), State::PLAYING);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_EQ(audio().getBackgroundMusicFile(), tune);

    audio().pauseBackgroundMusic();
    EXPECT_EQ(audio().getBackgroundMusicState(), State::PAUSED);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicFile(), tune);
    audio().pauseBackgroundMusic();  // twice is once
    audio().resumeBackgroundMusic();
    EXPECT_EQ(audio().getBackgroundMusicState(), State::PLAYING);

    // Volume 0 silences the tune without stopping it.
    audio().setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Unlike a pause, a stop forgets the file, and the loop flag goes with it.
    audio().stopBackgroundMusic();
    EXPECT_EQ(audio().getBackgroundMusicState(), State::STOPPED);
    EXPECT_FALSE(audio().isBackgroundMusicLooping());
    EXPECT_EQ(audio().getBackgroundMusicFile(), "");
    audio().resumeBackgroundMusic();  // nothing to resume
    EXPECT_EQ(audio().getBackgroundMusicState(), State::STOPPED);

    // One entry for the whole life of the tune: pause, resume and stop add none, and stopping does
    // not remove it.
    ASSERT_EQ(audio().getPlayed().size(), 1u);
    EXPECT_EQ(audio().getPlayed()[0].file, tune);
    EXPECT_EQ(audio().getPlayed()[0].kind, Kind::MUSIC);
    EXPECT_EQ(audio().getPlayed()[0].volume, 0.5f);
    EXPECT_TRUE(audio().getPlayed()[0].loop);
}

TEST_F(AudioEngineTest, MissingFilesPlayNothingAndLeaveWhatPlaysAlone) {
    std::string tune = sound("tune.wav", 3.0);
    audio().playBackgroundMusic(tune, true);
    // Empties the record but leaves the tune playing, so anything found in it below would come
    // from the failed calls.
    audio().clearPlayed();

    audio().playBackgroundMusic("Sound/missing.mp3", false);
    // 0 is the id for no effect; asking for its state is allowed and gives STOPPED.
    EXPECT_EQ(audio().playEffect("Sound/missing.mp3"), 0u);
    EXPECT_EQ(audio().playEffect(""), 0u);
    EXPECT_EQ(audio().getEffectState(0), State::STOPPED);

    EXPECT_TRUE(audio().getPlayed().empty());
    auto now = audio().getNowPlaying();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].file, tune);
    // The failed call passed false for looping; the tune keeps its own flag.
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_EQ(audio().getDuration("Sound/missing.mp3"), 0.0);
}

TEST_F(AudioEngineTest, NewMusicReplacesTheOldAndPreloadsAreRecordedInOrder) {
    std::string first = sound("first.wav", 3.0);
    std::string second = sound("second.wav", 3.0);
    audio().preloadBackgroundMusic(second);
    // A preload is recorded by name even when there is no such file, and it adds nothing to the
    // played list.
    audio().preloadBackgroundMusic("absent.mp3");
    audio().preloadBackgroundMusic(first);
    EXPECT_EQ(audio().getPreloadedMusic(), (std::vector<std::string>{second, "absent.mp3", first}));
    EXPECT_TRUE(audio().getPlayed().empty());

    audio().playBackgroundMusic(first, true);
    // Paused first, so the check below shows that new music starts PLAYING and does not take over
    // the old state.
    audio().pauseBackgroundMusic();
    audio().playBackgroundMusic(second, false);
    EXPECT_EQ(audio().getBackgroundMusicFile(), second);
    EXPECT_EQ(audio().getBackgroundMusicState(), State::PLAYING);
    EXPECT_FALSE(audio().isBackgroundMusicLooping());
}

TEST_F(AudioEngineTest, EffectsKeepTheirOwnStatesAndAreRecordedWithTheirSettings) {
    std::string a = sound("a.wav", 1.0);
    std::string b = sound("b.wav", 1.0);
    audio().setEffectsVolume(0.7f);
    unsigned int first = audio().playEffect(a, false, 1.5f, -0.25f, 0.5f);
    unsigned int second = audio().playEffect(b, true);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio().isEffectLooping(second));
    EXPECT_FALSE(audio().isEffectLooping(first));

    audio().pauseEffect(first);
    EXPECT_EQ(audio().getEffectState(first), State::PAUSED);
    EXPECT_EQ(audio().getEffectState(second), State::PLAYING);
    // This includes first, which is paused already; one resume still brings it back, so pauses do
    // not add up.
    audio().pauseAllEffects();
    EXPECT_EQ(audio().getEffectState(second), State::PAUSED);
    audio().resumeEffect(first);
    EXPECT_EQ(audio().getEffectState(first), State::PLAYING);
    audio().resumeAllEffects();
    EXPECT_EQ(audio().getEffectState(second), State::PLAYING);

    audio().stopEffect(first);
    EXPECT_EQ(audio().getEffectState(first), State::STOPPED);
    audio().resumeEffect(first);  // a stopped effect stays stopped
    EXPECT_EQ(audio().getEffectState(first), State::STOPPED);
    EXPECT_EQ(audio().getNowPlaying().size(), 1u);
    audio().stopAllEffects();
    EXPECT_TRUE(audio().getNowPlaying().empty());

    const auto& played = audio().getPlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, a);
    EXPECT_EQ(played[0].kind, Kind::EFFECT);
    // The record holds the shared effects volume and the call's own gain apart: 0.7 and 0.5, not
    // their product.
    EXPECT_EQ(played[0].volume, 0.7f);
    EXPECT_FALSE(played[0].loop);
    EXPECT_EQ(played[0].pitch, 1.5f);
    EXPECT_EQ(played[0].pan, -0.25f);
    EXPECT_EQ(played[0].gain, 0.5f);
    EXPECT_TRUE(played[1].loop);
}

TEST_F(AudioEngineTest, TracksPlayedOnceEndAfterTheirLengthAsFramesPass) {
    // Lengths in frames: half 30, the music 45, the unknown file 60 by the default of one second.
    unsigned int half = audio().playEffect(sound("half.wav", 0.5));
    dir.write("unknown.m4a", "no header that is read");
    unsigned int unknown = audio().playEffect("unknown.m4a");
    unsigned int looping = audio().playEffect(sound("loop.wav", 0.25), true);
    audio().playBackgroundMusic(sound("clear.wav", 0.75), false);

    frames(29);
    EXPECT_EQ(audio().getEffectState(half), State::PLAYING);
    frames(1);  // 30 frames: 0.5 s
    EXPECT_EQ(audio().getEffectState(half), State::STOPPED);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    frames(15);  // 0.75 s
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicFile(), "");
    frames(14);
    EXPECT_EQ(audio().getEffectState(unknown), State::PLAYING);
    frames(1);  // the default length
    EXPECT_EQ(audio().getEffectState(unknown), State::STOPPED);

    // With the 60 frames before, this makes 11 s, or 44 rounds of the 0.25 s sound; a looping
    // effect does not end by itself.
    frames(600);
    EXPECT_EQ(audio().getEffectState(looping), State::PLAYING);
    auto now = audio().getNowPlaying();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].id, looping);
}

TEST_F(AudioEngineTest, PausedTracksDoNotAdvance) {
    unsigned int effect = audio().playEffect(sound("effect.wav", 0.5));
    audio().playBackgroundMusic(sound("music.wav", 0.5), false);
    // 20 of the 30 frames are used up before the pause. The 600 paused ones must not count, so the
    // tracks go on for 9 more frames and end at the 10th.
    frames(20);
    audio().pauseEffect(effect);
    audio().pauseBackgroundMusic();
    frames(600);
    EXPECT_EQ(audio().getEffectState(effect), State::PAUSED);
    EXPECT_EQ(audio().getBackgroundMusicState(), State::PAUSED);
    audio().resumeEffect(effect);
    audio().resumeBackgroundMusic();
    frames(9);
    EXPECT_EQ(audio().getEffectState(effect), State::PLAYING);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    frames(1);
    EXPECT_EQ(audio().getEffectState(effect), State::STOPPED);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

}  // namespace
