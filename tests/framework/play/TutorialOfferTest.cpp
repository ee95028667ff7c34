// The tutorial offer is the only thing a new game shows: every one of its buttons leads on, and
// closing it is declining it.

#include <string>

#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Opening1.h"
#include "data/ConditionIds.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "framework/FrameLayer.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

using TutorialOfferTest = PlayTest;

FrameLayer* offerOf(GameScene* game) {
    for (engine::Node* child : game->getChildren())
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) return dialog;
    return nullptr;
}

TEST_F(TutorialOfferTest, CloseDeclinesAsNoDoesAndTheStoryGoesOn) {
    std::string savedAfterNo;
    for (const char* which : {"No", "close"}) {
        SCOPED_TRACE(which);
        restart();
        GameScene* game = startPlay();
        ASSERT_NE(game, nullptr);
        seconds(1.1);
        FrameLayer* offer = offerOf(game);
        ASSERT_NE(offer, nullptr);
        engine::ui::Button* button = std::string(which) == "No" ? offer->getNoButton() : offer->getCloseButton();
        ASSERT_TRUE(button->isVisible());
        engine::Driver driver;
        const std::string path = engine::Driver::pathOf(button);
        ASSERT_FALSE(path.empty());
        engine::Driver::Result tapped = driver.tap(path);
        ASSERT_TRUE(tapped) << tapped.message;
        // One answer: none of the three buttons takes a second tap.
        for (engine::ui::Button* other : {offer->getYesButton(), offer->getNoButton(), offer->getCloseButton()})
            EXPECT_FALSE(other->isTouchEnabled());

        // What reached the disk is what declining leaves: the tutorial marked done, nothing else.
        const std::string saved = writable.read("Condition.csv");
        EXPECT_NE(saved.find("\n2001,1"), std::string::npos) << saved.substr(0, 40);
        if (savedAfterNo.empty())
            savedAfterNo = saved;
        else
            EXPECT_EQ(saved, savedAfterNo) << "close leaves the same conditions as No";

        // The scene is rebuilt into the night town with its opening, which takes a tap.
        driver.advance(2.2);
        auto* next = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, game);
        driver.advance(0.2);
        ASSERT_EQ(next->getObjectLayers().size(), 2u);
        EXPECT_NE(dynamic_cast<KarsunNight1_4*>(next->getObjectLayers().at(0)), nullptr);
        EXPECT_NE(dynamic_cast<Opening1*>(next->getCurrentObjectLayer()), nullptr);
        EXPECT_EQ(offerOf(next), nullptr);
        engine::Driver::Result skipped = driver.tap("GameScene/layer/Opening1/skip");
        EXPECT_TRUE(skipped) << skipped.message;
        driver.advance(6.0);
        EXPECT_NE(dynamic_cast<KarsunNight1_4*>(next->getCurrentObjectLayer()), nullptr);
    }
}

TEST_F(TutorialOfferTest, YesStillStartsTheTutorialAndCloseCannotUndoIt) {
    GameScene* game = startPlay();
    seconds(1.1);
    FrameLayer* offer = offerOf(game);
    ASSERT_NE(offer, nullptr);
    engine::Driver driver;
    const std::string closePath = engine::Driver::pathOf(offer->getCloseButton());
    ASSERT_TRUE(driver.tap(engine::Driver::pathOf(offer->getYesButton())));
    // During the black fade the close button no longer answers.
    EXPECT_FALSE(driver.tap(closePath));
    EXPECT_FALSE(ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE));
    driver.advance(1.6);
    EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), game);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_FALSE(ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE));
}

}  // namespace
}  // namespace playtest
