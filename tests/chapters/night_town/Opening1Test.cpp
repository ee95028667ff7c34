// The chapter openings: the night town's timeline, its skip at any moment (once, with the music
// even before the first pan), and the story-window opening that runs to its own end.

#include "NightTownFixture.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Opening.h"
#include "chapters/night_town/Opening1.h"
#include "data/ConditionIds.h"
#include "engine/audio/AudioEngine.h"
#include "framework/SoundManager.h"
#include "ui/TutorialLayer.h"

namespace nighttown {
namespace {

class OpeningTest : public NightTownTest {
protected:
    // A new story past the tutorial offer: the opening is pushed 0.1 s in.
    Opening1* startOpening() {
        writableFile(std::string("Sound/") + SoundManager::fileName::BGM_GAME1);
        ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->complate();
        play({}, false);
        return top<Opening1>();
    }
    static int tutorialPages() {
        int count = 0;
        for (engine::Node* child : game()->getChildren()) count += dynamic_cast<TutorialLayer*>(child) != nullptr;
        return count;
    }
    static std::string music() { return engine::AudioEngine::getInstance().getBackgroundMusicFile(); }
};

TEST_F(OpeningTest, RunToItsEndItHandsOverToTheTutorialPages) {
    Opening1* opening = startOpening();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(game()->footer->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    seconds(1.0);
    EXPECT_NE(music().find(SoundManager::fileName::BGM_GAME1), std::string::npos) << "the start step, 1 s in";
    EXPECT_EQ(opening->counter, 1) << "panel 1 pans";
    seconds(5.5);  // 6.6 s: panel 2 under full black
    EXPECT_FALSE(opening->views.at(0)->isVisible());
    EXPECT_TRUE(opening->views.at(1)->isVisible());
    seconds(5.6);  // 12.2 s
    EXPECT_TRUE(opening->views.at(2)->isVisible());
    EXPECT_EQ(opening->counter, 3);
    seconds(4.1);  // 16.3 s: the closing, every tap swallowed
    EXPECT_FALSE(tapPath("GameScene/layer/Opening1/skip"));
    seconds(4.2);  // 20.4 s: popped under the black overlay
    EXPECT_NE(top<KarsunNight1_4>(), nullptr);
    EXPECT_FALSE(ProgressManager::isComplete(ConditionIds::NIGHT_TOWN_OPENING_SEEN));
    seconds(3.0);  // 23.4 s
    EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::NIGHT_TOWN_OPENING_SEEN));
    EXPECT_EQ(tutorialPages(), 1);
}

TEST_F(OpeningTest, SkipEndsItOnceAtAnyMoment) {
    struct Case {
        const char* name;
        double at;
    };
    // (The screen fade of a panel change takes every touch while it lasts.)
    for (const Case& c : {Case{"before the first pan", 0.5}, Case{"during panel 1", 3.0},
                          Case{"during panel 2", 9.0}, Case{"during panel 3", 14.0}}) {
        SCOPED_TRACE(c.name);
        restart();
        Opening1* opening = startOpening();
        ASSERT_NE(opening, nullptr);
        seconds(c.at);
        ASSERT_TRUE(tapPath("GameScene/layer/Opening1/skip"));
        EXPECT_FALSE(tapPath("GameScene/layer/Opening1/skip")) << "input is blocked for the whole closing";
        // The chapter gets its music even when the start step never ran.
        EXPECT_NE(music().find(SoundManager::fileName::BGM_GAME1), std::string::npos);
        if (c.at < 1.0) {
            seconds(1.0);
            EXPECT_EQ(opening->counter, 0) << "the start step was cancelled";
        }
        seconds(8.0);
        EXPECT_NE(top<KarsunNight1_4>(), nullptr);
        EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::NIGHT_TOWN_OPENING_SEEN));
        seconds(10.0);
        EXPECT_EQ(tutorialPages(), 1) << "the end ran once";
    }
}

TEST_F(OpeningTest, TheStoryWindowOpeningEndsByItselfWithThePages) {
    startTown();
    Opening* opening = Opening::create();
    ASSERT_NE(opening, nullptr);
    game()->addObjectLayer(opening);
    EXPECT_FALSE(tapPath("GameScene/layer/Opening/skip")) << "its skip button stays hidden";
    seconds(16.2);
    EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::NIGHT_TOWN_OPENING_SEEN));
    EXPECT_FALSE(tapPath("GameScene/layer/KarsunNight1_4/front/left")) << "input blocked 5 s";
    seconds(4.2);
    EXPECT_NE(top<KarsunNight1_4>(), nullptr);
    seconds(3.2);
    EXPECT_EQ(tutorialPages(), 1);
}

}  // namespace
}  // namespace nighttown
