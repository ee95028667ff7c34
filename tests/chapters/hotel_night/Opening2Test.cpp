// The hotel's opening: nothing moves until the first panel is tapped (from 1 s on, once), then
// the three panels run on the chapter openings' timeline, and its end (run through or skipped)
// records condition 2125 and gives the header, the footer and the memo pad back itself.

#include "HotelNightFixture.h"
#include "data/ConditionIds.h"
#include "engine/ui/ImageView.h"
#include "ui/TutorialLayer.h"

namespace hotelnight {
namespace {

constexpr const char* PANEL1 = "GameScene/layer/Opening2/1";
constexpr const char* SKIP = "GameScene/layer/Opening2/skip";

class Opening2Test : public HotelNightTest {
protected:
    static bool shown(const char* path) {
        engine::Node* n = node(path);
        return n && n->isVisible();
    }
    static std::string music() { return engine::AudioEngine::getInstance().getBackgroundMusicFile(); }
    static bool tutorialPages() {
        for (engine::Node* child : game()->getChildren())
            if (dynamic_cast<TutorialLayer*>(child)) return true;
        return false;
    }
    static engine::ui::ImageView* bar(Opening2* opening, int panel, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(opening->views.at(static_cast<size_t>(panel))->getChildByName(name));
    }
    // What the end step gives back, run through or skipped.
    void expectPlayGivenBack() {
        EXPECT_NE(top<HotelNight5_8>(), nullptr);
        EXPECT_TRUE(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN));
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(GameManager::getInstance()->buttonsHidden);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
        EXPECT_FALSE(tutorialPages()) << "no tutorial pages after the first chapter";
    }
};

TEST_F(Opening2Test, WaitsForATapOnTheFirstPanelTakenOnlyFromOneSecondOnAndOnce) {
    Opening2* opening = startOpening();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    EXPECT_FALSE(shown(SKIP));
    EXPECT_FALSE(tapPath(SKIP)) << "the skip button is out of reach before the start";
    // 0.5 s after creation: the panel is not bound yet.
    seconds(0.4);
    tapNode(node(PANEL1));
    seconds(0.2);
    EXPECT_EQ(opening->counter, 0);
    EXPECT_FALSE(shown(SKIP));
    seconds(5.0);
    EXPECT_EQ(opening->counter, 0) << "nothing starts by itself";
    EXPECT_EQ(music(), "") << "nor the music";

    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    EXPECT_EQ(opening->counter, 1) << "panel 1 pans";
    EXPECT_TRUE(shown(SKIP));
    EXPECT_NE(music().find(SoundManager::fileName::BGM_GAME2), std::string::npos) << "the hotel's stage tune";
    tapNode(node(PANEL1));
    seconds(0.1);
    EXPECT_EQ(opening->counter, 1) << "a second tap does nothing";
    seconds(6.0);  // panel 2 under the fade
    ASSERT_TRUE(opening->views.at(1)->isVisible());
    tapNode(opening->views.at(1));
    seconds(0.1);
    EXPECT_EQ(opening->counter, 2) << "panel 2 takes no tap";
}

TEST_F(Opening2Test, RunToItsEndItGivesThePlayBackFifteenSecondsAfterTheTap) {
    writableFile("texture/View7 3.png");
    writableFile("texture/View6 3.png");
    writableFile("texture/View8 4.png");
    Opening2* opening = startOpening();
    ASSERT_NE(opening, nullptr);
    EXPECT_NE(bar(opening, 0, "obj_top")->getRenderFile().find("texture/View7 3.png"), std::string::npos);
    EXPECT_EQ(bar(opening, 0, "object_bottom")->getColor(), engine::Color3B::BLACK) << "no picture shipped";
    EXPECT_FLOAT_EQ(bar(opening, 0, "object_bottom")->getScaleX(), 2.3f);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(5.6);  // 5.6 s after the tap: panel 2, bars "View6"
    EXPECT_FALSE(opening->views.at(0)->isVisible());
    EXPECT_TRUE(opening->views.at(1)->isVisible());
    EXPECT_NE(bar(opening, 1, "obj_top")->getRenderFile().find("texture/View6 3.png"), std::string::npos);
    seconds(5.5);  // 11.1 s: panel 3, bars "View8"
    EXPECT_TRUE(opening->views.at(2)->isVisible());
    EXPECT_EQ(opening->counter, 3);
    EXPECT_NE(bar(opening, 2, "object_bottom")->getRenderFile().find("texture/View8 4.png"), std::string::npos);
    seconds(4.1);  // 15.2 s: the closing, every tap swallowed
    EXPECT_FALSE(tapPath(SKIP));
    EXPECT_FALSE(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN));
    seconds(4.0);  // 19.2 s: popped under the black overlay
    EXPECT_NE(top<HotelNight5_8>(), nullptr);
    EXPECT_FALSE(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN));
    seconds(3.0);  // 22.2 s
    expectPlayGivenBack();
}

TEST_F(Opening2Test, SkipDuringAnyPanelEndsItOnceAsAFullRunDoes) {
    struct Case {
        const char* name;
        double afterTap;
        int panel;
    };
    // (The screen fade of a panel change takes every touch while it lasts.)
    for (const Case& c : {Case{"panel 1", 2.0, 0}, Case{"panel 2", 8.0, 1}, Case{"panel 3", 13.0, 2}}) {
        SCOPED_TRACE(c.name);
        restart();
        Opening2* opening = startOpening();
        ASSERT_NE(opening, nullptr);
        seconds(1.0);
        ASSERT_TRUE(tapPath(PANEL1));
        seconds(c.afterTap);
        ASSERT_TRUE(opening->views.at(static_cast<size_t>(c.panel))->isVisible());
        ASSERT_TRUE(tapPath(SKIP));
        EXPECT_FALSE(tapPath(SKIP)) << "input is blocked for the whole closing";
        seconds(7.2);
        expectPlayGivenBack();
        // No step left over from the panels fires on the room.
        seconds(12.0);
        EXPECT_NE(top<HotelNight5_8>(), nullptr);
        EXPECT_EQ(game()->getObjectLayers().size(), 1u);
        EXPECT_TRUE(buttonsShown());
    }
}

TEST_F(Opening2Test, ShownAgainAtTheNextStartUntilItsEndStepHasRun) {
    Opening2* opening = startOpening();
    ASSERT_NE(opening, nullptr);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(16.0);  // in the closing, before the end step
    EXPECT_FALSE(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN));
    // The app ends here; the next play scene starts from what is on disk.
    fwtest::dropSingletons();
    SetUp();
    startHotel({}, false);
    EXPECT_NE(top<Opening2>(), nullptr);
}

}  // namespace
}  // namespace hotelnight
