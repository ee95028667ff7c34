// The coach marks over the tutorial room: when each panel shows, how long touches stay blocked,
// what a tap does, and the step counter they keep.

#include "NightTownFixture.h"
#include "chapters/night_town/TutorialRoom.h"
#include "engine/ui/Text.h"

namespace nighttown {
namespace {

using TutorialSentenceTest = NightTownTest;

TEST_F(TutorialSentenceTest, TheFirstMarkShowsASecondInBlocksThenGoesWithOneTap) {
    startTutorial();
    ASSERT_NE(top<TutorialRoom>(), nullptr);
    EXPECT_EQ(TutorialSentence::count, 0);
    EXPECT_TRUE(coachMarks().empty());
    seconds(1.05);
    ASSERT_EQ(coachMarks().size(), 1u);
    EXPECT_EQ(TutorialSentence::count, 1);
    EXPECT_FALSE(game()->rightButton->isVisible());
    // Fading in: the touch block takes the tap and the panel stays.
    EXPECT_FALSE(tapPath("GameScene/TutorialSentence/1"));
    seconds(1.5);
    auto* label = dynamic_cast<engine::ui::Text*>(node("GameScene/TutorialSentence/1/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(35));
    // While the mark is up nothing of the room can be tapped.
    EXPECT_FALSE(tapPath("GameScene/layer/TutorialRoom/front/box"));
    EXPECT_TRUE(tapPath("GameScene/TutorialSentence/1"));
    seconds(0.6);
    EXPECT_TRUE(coachMarks().empty());
    EXPECT_EQ(TutorialSentence::count, 1) << "the counter counts marks made, not dismissed";
    EXPECT_TRUE(tapPath("GameScene/layer/TutorialRoom/front/box"));
}

TEST_F(TutorialSentenceTest, PanelTimingsFollowTheStep) {
    struct Case {
        int stepBefore;
        int sentence;
        double shownAt;    // the panel is fully shown
        double blockedTo;  // touches blocked until
    };
    // The mark made at step 4 (after the pick-up) waits a second; the others show at once.
    for (const Case& c : {Case{3, 38, 2.0, 2.5}, Case{0, 35, 1.0, 1.5}, Case{5, 39, 1.0, 1.5}}) {
        SCOPED_TRACE(c.sentence);
        restart();
        startTown();
        TutorialSentence::count = c.stepBefore;
        TutorialSentence* mark = TutorialSentence::present(c.sentence);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(TutorialSentence::count, c.stepBefore + 1);
        engine::ui::Widget* panel = mark->panels.at(static_cast<size_t>(c.sentence - 35));
        const std::string path = "GameScene/TutorialSentence/" + std::to_string(c.sentence - 34);
        seconds(c.shownAt - 0.1);
        EXPECT_LT(panel->getOpacity(), 255);
        seconds(0.15);
        EXPECT_EQ(panel->getOpacity(), 255);
        seconds(c.blockedTo - c.shownAt - 0.1);
        EXPECT_FALSE(tapPath(path)) << "still blocked";
        seconds(0.15);
        EXPECT_TRUE(tapPath(path));
        // Only the first tap counts, and the layer goes half a second later.
        EXPECT_FALSE(tapPath(path));
        seconds(0.6);
        EXPECT_TRUE(coachMarks().empty());
    }
}

TEST_F(TutorialSentenceTest, TheHighlightsBlinkAndTheHandsPointAtTheItemCloseUp) {
    startTown();
    TutorialSentence::count = 3;
    TutorialSentence* mark = TutorialSentence::present(38);
    ASSERT_NE(mark, nullptr);
    engine::Node* fade = mark->panels.at(3)->getChildByName("fade");
    engine::Node* hand = mark->panels.at(3)->getChildByName("hand");
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(hand, nullptr);
    // The highlight sits on the first slot of the bar, below the header.
    ItemListLayer* bar = game()->getItemListLayer();
    EXPECT_FLOAT_EQ(fade->getPositionX(), bar->itemBtns[0]->getPositionX());
    EXPECT_FLOAT_EQ(fade->getPositionY(), game()->header->getPositionY() - 150.0f);
    EXPECT_EQ(hand->getPosition(), fade->getPosition());
    // The hand waits 1.5 s and moves 1.5 s to the centre, where the item close-up shows.
    seconds(3.05);
    EXPECT_NEAR(hand->getPositionX(), 320.0f, 0.5f);
    EXPECT_NEAR(hand->getPositionY(), 692.5f, 0.5f);
    // The highlight blinks from 1 s after the panel's own second of waiting.
    seconds(0.2);
    EXPECT_LT(fade->getOpacity(), 255) << "blinking";
}

TEST_F(TutorialSentenceTest, AnUnknownSentenceShowsNoPanel) {
    startTown();
    TutorialSentence* mark = TutorialSentence::present(40);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(coachMarks().empty()) << "nothing to tap away, so nothing left to swallow touches";
    for (engine::ui::Widget* panel : mark->panels) EXPECT_FALSE(panel->isVisible());
    bool logged = false;
    for (const std::string& line : engine::Log::lines())
        logged = logged || line.find("no panel for sentence 40") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace nighttown
