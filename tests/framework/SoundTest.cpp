/*
 * Checks what SoundManager makes of a request: the file that plays, whether it loops, its volume
 * and when it stops. For music, play() mostly sets the requested tune aside and picks one by story
 * progress, which ItemManager and ProgressManager hold; the saved music and effect volumes come
 * from DataManager. The outcome is read from the AudioEngine singleton. A sound needs its file to
 * play, so the fixture writes the files the tests rely on.
 */
#include "FrameworkFixture.h"

#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/Item.h"

#include <regex>

namespace fwtest {
namespace {

class SoundTest : public FrameworkTest {
protected:
    // Runs before each test and again wherever a test calls SetUp() after dropSingletons(), so the
    // files are written each time. The base comes first, as the files need its environment.
    void SetUp() override {
        FrameworkTest::SetUp();
        // NO_BTN is left out on purpose of the tests: EffectsFollowTheSettingWhenTheyPlay needs it
        // missing. BGM_GAME3 to BGM_GAME5 are written by the one test that plays them.
        for (const char* sound : {SoundManager::fileName::BGM_GAME1, SoundManager::fileName::BGM_GAME2,
                                  SoundManager::fileName::BGM_GAME6, SoundManager::fileName::BGM_STAGE_CLEAR,
                                  SoundManager::fileName::BGM_MINI_GAME_1, SoundManager::fileName::YES_BTN})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
    std::string music() const { return engine::AudioEngine::getInstance().getBackgroundMusicFile(); }
    // Builds expected names with SoundManager's own fullPath(), so the tests compare full paths as
    // the engine reports them.
    std::string path(const char* sound) const { return SoundManager::fullPath(sound); }
};

TEST_F(SoundTest, TableNamesTheFilesTheSoundPackHolds) {
    // One case per naming rule, the names with odd spellings or spaces, and entries that the
    // chapters play late in the story.
    struct Case {
        const char* entry;
        const char* file;
    };
    // Compares text, so an entry's name and its file may differ: FALL holds stone-rolls1.mp3,
    // while fall.mp3 belongs to FALL_OBJ.
    for (const Case& c : {Case{SoundManager::fileName::KEY_FALL, "key_fall.mp3"},
                          Case{SoundManager::fileName::AIRPOMP, "airpomp.mp3"},
                          Case{SoundManager::fileName::BEACH_BALL, "BEACH_BALL.mp3"},
                          Case{SoundManager::fileName::PHONE_ONE_CALL, "PHONE_ONE_CALL.mp3"},
                          Case{SoundManager::fileName::FALL, "stone-rolls1.mp3"},
                          Case{SoundManager::fileName::FALL_OBJ, "fall.mp3"},
                          Case{SoundManager::fileName::CRY_GIRL_SHORT, "naku_ short.mp3"},
                          Case{SoundManager::fileName::PLANE, "se_action_ private_jet.mp3"},
                          Case{SoundManager::fileName::GREATE, "XXXXXXXXgreate.mp3"},
                          Case{SoundManager::fileName::BGM_TITLE, "title_btn.mp3"},
                          Case{SoundManager::fileName::CLAP, "clap.m4a"},
                          Case{SoundManager::fileName::SWITCHNG, "switching.mp3"}})
        EXPECT_STREQ(c.entry, c.file);

    // Entries that share a file stay distinct: the music rules tell them apart by identity.
    EXPECT_STREQ(SoundManager::fileName::SE_ON, SoundManager::fileName::YES_BTN);
    // The casts make this a comparison of addresses. Making one entry an alias of the other would
    // pass the text check above and fail here.
    EXPECT_NE(static_cast<const void*>(SoundManager::fileName::SE_ON),
              static_cast<const void*>(SoundManager::fileName::YES_BTN));
    EXPECT_STREQ(SoundManager::fileName::DOG_2, SoundManager::fileName::DOG);
    EXPECT_NE(static_cast<const void*>(SoundManager::fileName::DOG_2), static_cast<const void*>(SoundManager::fileName::DOG));

    struct Volume {
        float value;
        float expected;
    };
    // ROULETTE, CRY_GIRL, OPENING, ENDING and CLOCK_ENDLESS are volumes too, despite the missing
    // suffix; file names live in SoundManager::fileName.
    for (const Volume& v : {Volume{SoundManager::BGM_GAME1_VOLUME, 0.5f}, Volume{SoundManager::BGM_GAME6_VOLUME, 0.5f},
                            Volume{SoundManager::BGM_TITLE_VOLUME, 0.1f}, Volume{SoundManager::BGM_MINI_GAME_VOLUME, 0.5f},
                            Volume{SoundManager::BGM_CLEAR_VOLUME, 0.7f}, Volume{SoundManager::BGM_MINI_GAME_1_VOLUME, 1.0f},
                            Volume{SoundManager::BGM_MINI_GAME_2_VOLUME, 0.5f}, Volume{SoundManager::ROULETTE, 0.1f},
                            Volume{SoundManager::CRY_GIRL, 0.3f}, Volume{SoundManager::OPENING, 0.4f},
                            Volume{SoundManager::ENDING, 1.0f}, Volume{SoundManager::CLOCK_ENDLESS, 1.0f}})
        EXPECT_FLOAT_EQ(v.value, v.expected);
}

TEST_F(SoundTest, StartPreloadsTheClearTuneTheFiveStoryTunesAndTheTitle) {
    // Creating the manager is enough to preload. The comparison covers order as well as content,
    // so moving a tune in the list fails the test. Some of these files are not written by the
    // fixture, and they are still listed.
    SoundManager::getInstance();
    std::vector<std::string> expected;
    for (const char* tune : {SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::fileName::BGM_GAME1,
                             SoundManager::fileName::BGM_GAME2, SoundManager::fileName::BGM_GAME3,
                             SoundManager::fileName::BGM_GAME4, SoundManager::fileName::BGM_GAME5,
                             SoundManager::fileName::BGM_TITLE})
        expected.push_back(path(tune));
    EXPECT_EQ(audio().getPreloadedMusic(), expected);
}

TEST_F(SoundTest, AnyRequestButTheTwoSpecialTunesPlaysTheStageTune) {
    start(SceneManager::TITLE);
    auto* sound = SoundManager::getInstance();
    // Asks for the title tune at 0.1 and gets the stage tune at its own 0.5. The requested volume
    // is kept only as the default volume.
    sound->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    EXPECT_EQ(music(), path(SoundManager::fileName::BGM_GAME1));
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.1f);

    // While a tune runs, a request changes the default volume and nothing else: it goes from 0.1
    // to 1.0, and the tune stays at 0.5.
    sound->play(SoundManager::fileName::BGM_MINI_GAME_1, 1.0f);
    EXPECT_EQ(music(), path(SoundManager::fileName::BGM_GAME1)) << "a running tune is never interrupted";
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 1.0f);

    // Identity, not file text: STAGE_CLEAR names the clear tune's file but is a plain request.
    struct Case {
        const char* request;
        const char* played;
        bool loop;
    };
    // A cleared story makes BGM_GAME6 the stage tune. Of the four requests below, the first two
    // get it, while BGM_STAGE_CLEAR and BGM_MINI_GAME_1 are played as asked, the clear tune
    // without a loop.
    ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
    for (const Case& c : {Case{SoundManager::fileName::BGM_TITLE, SoundManager::fileName::BGM_GAME6, true},
                          Case{SoundManager::fileName::STAGE_CLEAR, SoundManager::fileName::BGM_GAME6, true},
                          Case{SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::fileName::BGM_STAGE_CLEAR, false},
                          Case{SoundManager::fileName::BGM_MINI_GAME_1, SoundManager::fileName::BGM_MINI_GAME_1, true}}) {
        // Without this stop the tune of the previous case would still run and the new request
        // would be ignored.
        audio().stopBackgroundMusic();
        sound->play(c.request, 0.7f);
        EXPECT_EQ(music(), path(c.played)) << c.request;
        EXPECT_EQ(audio().isBackgroundMusicLooping(), c.loop) << c.request;
    }
}

TEST_F(SoundTest, StageTuneRunsFromTheLatestChapterBack) {
    // The fixture does not write these three, and a tune without its file could not be seen
    // playing.
    for (const char* tune : {SoundManager::fileName::BGM_GAME3, SoundManager::fileName::BGM_GAME4,
                             SoundManager::fileName::BGM_GAME5})
        writableFile(std::string(SoundManager::SOUND_FOLDER) + tune);
    struct Case {
        // Ids of items that are used and of conditions that are completed before the request. With
        // items 1032 and 1061 and condition 2084, the test for 1082 fails and the one for 1061
        // holds, which gives BGM_GAME4.
        std::vector<int> usedItems;
        std::vector<int> completed;
        const char* tune;
    };
    // The last two do not follow the story's order: the latest test that holds wins, unlike the stage.
    const std::vector<Case> cases = {
        {{1032}, {}, SoundManager::fileName::BGM_GAME2},
        {{1032}, {2084}, SoundManager::fileName::BGM_GAME3},
        {{1032, 1061}, {2084}, SoundManager::fileName::BGM_GAME4},
        {{1032, 1061, 1082}, {2084}, SoundManager::fileName::BGM_GAME5},
        {{1082}, {}, SoundManager::fileName::BGM_GAME5},
        {{}, {2084}, SoundManager::fileName::BGM_GAME3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        dropSingletons();
        SetUp();
        for (int id : c.usedItems) ItemManager::getInstance()->getItem(id)->use();
        for (int id : c.completed) ProgressManager::getInstance()->getCondition(id)->complate();
        start(SceneManager::TITLE);
        // Clears whatever the title may have started, since play() leaves a running tune alone.
        audio().stopBackgroundMusic();
        // The request is BGM_GAME1 in each case, yet none of the cases expects it: the tune
        // follows progress, not the name passed in.
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
        EXPECT_EQ(music(), path(c.tune));
        EXPECT_TRUE(audio().isBackgroundMusicLooping());
    }
}

TEST_F(SoundTest, MusicSettingScalesAndVolumesAreClamped) {
    start(SceneManager::TITLE);
    auto* sound = SoundManager::getInstance();
    // 1.5 is cut to 1.0 both in the stored default and in what the engine gets.
    sound->play(SoundManager::fileName::BGM_MINI_GAME_1, 1.5f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);

    audio().stopBackgroundMusic();
    // A music setting of 0 scales 0.5 down to 0, but the tune is still started, so the engine
    // reports its file.
    DataManager::getInstance()->saveBgmVolume(0);
    sound->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    EXPECT_EQ(music(), path(SoundManager::fileName::BGM_GAME1)) << "plays silently";
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);

    sound->soundEffect(SoundManager::fileName::YES_BTN, 1.5f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
    // The lower bound: -2 becomes 0, as 1.5 became 1 above.
    sound->soundEffect(SoundManager::fileName::YES_BTN, -2.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);
}

TEST_F(SoundTest, StageClearTunePlaysOnceAndThenMakesRoom) {
    start(SceneManager::TITLE);
    auto* sound = SoundManager::getInstance();
    sound->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    ASSERT_TRUE(audio().isBackgroundMusicPlaying());
    // The clear tune does not loop, so it ends once its length has passed, and the next ordinary
    // request is then accepted.
    seconds(engine::AudioEngine::DEFAULT_DURATION + 0.1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "the manager keeps the audio clock running";
    sound->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    EXPECT_EQ(music(), path(SoundManager::fileName::BGM_GAME1));
}

TEST_F(SoundTest, FadeStopsAtItsNinthStepAndEveryFadeStopsAgain) {
    start(SceneManager::TITLE);
    auto* sound = SoundManager::getInstance();
    sound->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    // The fade takes ten steps, 0.25 s apart here, each a tenth of the starting volume: 0.5 goes
    // to 0.45 on the first frame. The ninth step comes 8 x 0.25 = 2 s later and stops the music,
    // so it still plays at about 1.95 s and is silent at about 2.05 s.
    sound->stopMusic(2.5f);
    frames(1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.45f) << "the first step comes at once";
    seconds(1.93);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    seconds(0.1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Leaves room for the tenth step, which still runs and is logged after the music has stopped.
    seconds(0.5);
    size_t steps = 0;
    // Counts log lines that are nothing but a number with six decimals. The optional minus allows
    // for a last step that rounding takes just below zero. Counted before the second fade, which
    // would add lines of its own.
    for (const std::string& line : engine::Log::lines()) steps += std::regex_match(line, std::regex(R"(-?\d+\.\d{6})"));
    EXPECT_EQ(steps, 10u) << "ten steps logged";
    EXPECT_NEAR(audio().getBackgroundMusicVolume(), 0.0f, 1e-5f);

    sound->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f) << "the next play sets the volume again";
    // A second fade, now with the default length, must stop the music again: the first one must
    // leave nothing behind that prevents it.
    sound->stopMusic();
    seconds(0.85);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(SoundTest, EffectsFollowTheSettingWhenTheyPlay) {
    start(SceneManager::TITLE);
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
    ASSERT_EQ(audio().getPlayed().size(), 1u);
    EXPECT_EQ(audio().getPlayed()[0].file, path(SoundManager::fileName::YES_BTN));

    // The setting goes to 0 during the half-second delay, so it has to be read when the effect
    // plays, not when it is requested. The undelayed request after it must stay silent too, and
    // the count of 1 covers both.
    sound->soundEffect(SoundManager::fileName::YES_BTN, 1.0f, 0.5f);
    DataManager::getInstance()->saveSeVolume(0);
    seconds(1.0);
    sound->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
    EXPECT_EQ(audio().getPlayed().size(), 1u) << "switched off before the delay ended";

    // Effects are on again, so only the missing file can explain why nothing is added.
    DataManager::getInstance()->saveSeVolume(100);
    sound->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
    EXPECT_EQ(audio().getPlayed().size(), 1u) << "a missing file plays nothing";

    {
        // A name in a local buffer with the same text as YES_BTN. It is overwritten and then
        // destroyed before the 0.5 s delay ends, so a delayed effect that kept only the pointer
        // would not find the file.
        std::string built = std::string("se_") + "on.mp3";
        sound->soundEffect(built.c_str(), 1.0f, 0.5f);
        built.assign(built.size(), '?');
    }
    seconds(0.6);
    ASSERT_EQ(audio().getPlayed().size(), 2u) << "a delayed effect keeps its own copy of the name";
    EXPECT_EQ(audio().getPlayed()[1].file, path(SoundManager::fileName::YES_BTN));
}

}  // namespace
}  // namespace fwtest
