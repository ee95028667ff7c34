// The phone's nine-point stroke and key, and the remote's batteries and keys, played with real
// touches; both end in a fade to black that pushes a hotel close-up.

#include <cmath>

#include "ItemsFixture.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "ui/Remocon.h"
#include "ui/SmartPhone.h"

namespace itemtest {
namespace {

// Both fixtures open their item from the bar and cast the shown close-up to its own type. The
// tests then drive it with touches and read its fields, the recorded conditions and the play
// scene. Progress is set before the scene starts, and play time moves only when a test advances
// it, so the waits are tied to the lengths of the animations and have to change with them.
class PhoneTest : public ItemsTest {
protected:
    SmartPhone* openPhone(const playtest::Progress& progress = {}) {
        begin({1043}, progress);
        open(1043);
        // The cast gives null when no close-up opened or when it is of another type, so callers
        // check it first.
        return dynamic_cast<SmartPhone*>(shown());
    }
    SmartPhone* phone() { return dynamic_cast<SmartPhone*>(shown()); }
    engine::Vec2 pointOf(int tag) {
        // The phone must be open. Once it is unlocked the list can be empty; the lookup then
        // records a failure and returns a default point.
        for (engine::ui::Widget* button : phone()->buttons)
            if (button->getTag() == tag) return engine::Driver::worldCentre(button);
        ADD_FAILURE() << "no point " << tag;
        return engine::Vec2();
    }
    // One touch from point to point in moves of at most 10, let go at the last (or kept down).
    void stroke(const std::vector<engine::Vec2>& through, bool lift = true) {
        // The path needs at least one point, since the first is read unchecked.
        ASSERT_TRUE(driver.touchDown(through.front()));
        driver.step();
        for (size_t i = 1; i < through.size(); ++i) {
            engine::Vec2 a = through[i - 1], b = through[i];
            // A segment of 25 gives ceil(2.5) = 3 moves of about 8.3. Two equal points still give
            // one move, which keeps the division below from being by zero.
            int moves = std::max(1, static_cast<int>(std::ceil(Vesk::Common::getDistance(a, b) / 10.0f)));
            for (int m = 1; m <= moves; ++m) {
                float t = static_cast<float>(m) / static_cast<float>(moves);
                // Each move is worked out from the start of the segment, so the last one, with t =
                // 1, lands on the end point without adding up rounding errors.
                ASSERT_TRUE(driver.touchMove(engine::Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)));
                driver.step();
            }
        }
        // With lift false the finger stays down, and the caller has to move and lift it.
        if (lift) {
            ASSERT_TRUE(driver.touchUp(through.back()));
        }
    }
    std::vector<engine::Vec2> pattern(const std::vector<int>& tags) {
        std::vector<engine::Vec2> points;
        for (int tag : tags) points.push_back(pointOf(tag));
        return points;
    }
    static std::vector<int> answer() { return {SmartPhone::PASSWORD.begin(), SmartPhone::PASSWORD.end()}; }
};

TEST_F(PhoneTest, TheRightStrokeUnlocksOnceTheLineDrawingIsSolvedAndTheKeyOpensTheDoor) {
    // The second list names the conditions already complete; the right stroke is refused without
    // 2011.
    SmartPhone* p = openPhone({{}, {2011}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label->getString(), SentenceManager::getInstance()->getSentence(85));
    // The finger is kept down to show that the unlock happens on reaching the last point, not on
    // the lift.
    stroke(pattern(answer()), false);
    EXPECT_TRUE(complete(ConditionIds::PHONE_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    const float keyY = p->key->getPositionY();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(320, 900)));
    EXPECT_FLOAT_EQ(p->key->getPositionY(), keyY) << "the unlocking touch does not move the key";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(320, 900)));
    seconds(1.1);
    EXPECT_FALSE(p->lockDisp->isVisible() && p->lockDisp->getOpacity() > 0);

    // Up by 20 and let go: the key follows and falls back.
    ASSERT_TRUE(driver.touchDown(engine::Vec2(320, 600)));
    driver.step();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(320, 620)));
    // While held, the key sits at its slide base plus the finger's rise, here 620 - 600 = 20. On
    // the lift it returns to KEY_REST_Y, which is a separate constant.
    EXPECT_NEAR(p->key->getPositionY(), SmartPhone::KEY_SLIDE_BASE_Y + 20, 0.01);
    ASSERT_TRUE(driver.touchUp(engine::Vec2(320, 620)));
    EXPECT_FLOAT_EQ(p->key->getPositionY(), SmartPhone::KEY_REST_Y);
    EXPECT_FALSE(complete(ConditionIds::BALCONY_DOOR_UNLOCKED));

    // More than 30 up opens it.
    stroke({engine::Vec2(320, 600), engine::Vec2(320, 640)});
    // The rise of 40 arrives as four moves of 10, so the limit is passed on the last one. The
    // condition, the use and the sound are there with no wait.
    EXPECT_TRUE(complete(ConditionIds::BALCONY_DOOR_UNLOCKED));
    EXPECT_TRUE(used(ItemIds::SMART_PHONE));
    EXPECT_EQ(played(SoundManager::fileName::PEN_KNOCK), 1);
    EXPECT_EQ(p->getRenderFile(), "Phone_password.png");
    // Counted from the slide, the checks fall at 1.05 s (buttons hidden), 2.1 s (fading), 3.9 s
    // (door pushed), 4.2 s (close-up gone) and 13.2 s (buttons back).
    seconds(1.05);
    EXPECT_FALSE(game->header->isVisible()) << "the cut-scene hides the buttons";
    seconds(1.05);
    EXPECT_GT(game->white->getOpacity(), 0) << "fading to black";
    // The colour is checked because the same node serves for fades that are not black.
    EXPECT_EQ(game->white->getColor(), engine::Color3B(0, 0, 0));
    seconds(1.8);
    EXPECT_TRUE(dynamic_cast<Door6*>(game->getCurrentObjectLayer()) != nullptr);
    seconds(0.3);
    EXPECT_EQ(view(), nullptr) << "the close-up closed while the screen was black";
    seconds(9.0);
    EXPECT_TRUE(game->header->isVisible());
    EXPECT_EQ(game->white->getOpacity(), 0);
}

TEST_F(PhoneTest, WithoutTheLineDrawingTheRightStrokeIsRefusedLikeAWrongOne) {
    SmartPhone* p = openPhone();
    ASSERT_NE(p, nullptr);
    stroke(pattern(answer()));
    EXPECT_FALSE(complete(ConditionIds::PHONE_LOCK_SOLVED));
    // Sentence 86 is the error and 85 the usual prompt, which returns about a second later.
    EXPECT_EQ(p->label->getString(), SentenceManager::getInstance()->getSentence(86));
    EXPECT_EQ(p->getPatternCount(), 0) << "every point takes touches again";
    EXPECT_EQ(p->password, (std::array<int, 9>{}));
    seconds(1.05);
    EXPECT_EQ(p->label->getString(), SentenceManager::getInstance()->getSentence(85));
    // A refused stroke also makes the game ignore input, so time is let pass before the second
    // stroke.
    seconds(1.0);

    complate(2011);
    stroke(pattern(answer()));
    EXPECT_TRUE(complete(ConditionIds::PHONE_LOCK_SOLVED)) << "the same stroke once 2011 is complete";
}

TEST_F(PhoneTest, WrongShortAndStrayStrokesAllGiveTheError) {
    const std::vector<int> right = answer();
    // The same points in reverse, so only the order can be what is refused.
    std::vector<int> reversed(right.rbegin(), right.rend());
    struct Case {
        const char* name;
        std::vector<int> tags;
        bool leavePad;
    };
    const Case cases[] = {{"nine in another order", reversed, false},
                          {"three points, then let go", {answer()[0], answer()[1], answer()[2]}, false},
                          {"off the pad", {answer()[0]}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stroke before leaves input ignored and its phone open, so each case needs a fresh
        // start.
        restart();
        SmartPhone* p = openPhone({{}, {2011}});
        ASSERT_NE(p, nullptr);
        std::vector<engine::Vec2> points = pattern(c.tags);
        if (c.leavePad) points.push_back(engine::Vec2(points.back().x, 1000));
        stroke(points);
        EXPECT_FALSE(complete(ConditionIds::PHONE_LOCK_SOLVED));
        EXPECT_EQ(p->label->getString(), SentenceManager::getInstance()->getSentence(86));
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    }

    // A stroke that starts between the points draws nothing and is no error.
    restart();
    SmartPhone* p = openPhone({{}, {2011}});
    // The touch starts at (245, 597), on no point, and then crosses the first two points of the
    // answer. Neither counts, because the touch did not begin on a point.
    stroke({engine::Vec2(70 + 175, 442 + 155), pointOf(answer()[0]), pointOf(answer()[1])});
    EXPECT_EQ(p->getPatternCount(), 0);
    EXPECT_EQ(p->label->getString(), SentenceManager::getInstance()->getSentence(85));
}

TEST_F(PhoneTest, ReopenedAfterTheUnlockItShowsNoLockScreen) {
    SmartPhone* p = openPhone({{}, {2011, 2111}});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->lockDisp->isVisible());
    EXPECT_TRUE(p->buttons.empty());
}

class RemoteTest : public ItemsTest {
protected:
    Remocon* remote() { return dynamic_cast<Remocon*>(shown()); }
    Remocon* openWithBatteriesIn() {
        for (int id : {1035, 1036}) {
            ItemManager::getInstance()->getItem(id)->obtainItem();
            // Both batteries are used up and 2129 is complete before the scene starts, so these
            // tests begin past the fitting that the first remote test plays.
            ItemManager::getInstance()->getItem(id)->use();
        }
        begin({1034}, {{}, {2129}});
        open(1034);
        return remote();
    }
    void press(int key) {
        auto* button = remote()->keypad->getChildByName("Button_" + std::to_string(key));
        ASSERT_NE(button, nullptr);
        // A true result means the tap was delivered, not that the key took it. Tests that care
        // count the key sounds.
        EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(button)));
    }
};

TEST_F(RemoteTest, BothBatteriesGoInThroughTheOpenCoverAndCloseIt) {
    begin({1034, 1036, 1035});
    open(1034);
    Remocon* r = remote();
    ASSERT_NE(r, nullptr);
    select(ItemIds::BATTERY_B);
    ASSERT_TRUE(dragSlot(ItemIds::BATTERY_B, engine::Vec2(320, 692)));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::BATTERY_B)) << "refused until the cover is open";
    // Three taps do three different things: the first turns the remote over, the second opens the
    // cover, and the third puts in the selected battery.
    tapShown();
    EXPECT_TRUE(r->back->isVisible());
    tapShown();
    EXPECT_TRUE(r->cover->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1);
    // The battery pictures exist from the start and are hidden by opacity, so visibility would not
    // tell whether a slot is filled.
    EXPECT_EQ(r->battery1->getOpacity(), 0);
    tapShown();
    EXPECT_TRUE(used(ItemIds::BATTERY_B)) << "the selected battery, tapped in";
    // The use is recorded at the tap, but the picture takes about a second to appear, so the two
    // are checked apart.
    seconds(1.05);
    EXPECT_EQ(r->battery1->getOpacity(), 255) << "the first slot fills, whichever battery it is";
    EXPECT_EQ(r->battery2->getOpacity(), 0);
    seconds(0.5);

    select(ItemIds::BATTERY_A);
    // The second battery is dragged in where the first was tapped in, so both ways are played.
    ASSERT_TRUE(dragSlot(ItemIds::BATTERY_A, engine::Vec2(320, 692)));
    seconds(0.72);
    EXPECT_TRUE(used(ItemIds::BATTERY_A));
    EXPECT_EQ(Remocon::getBatteryCount(), 2);
    EXPECT_TRUE(complete(ConditionIds::REMOCON_BATTERIES_IN)) << "recorded with the second battery's use";
    seconds(1.05);
    EXPECT_EQ(r->battery2->getOpacity(), 255);
    EXPECT_TRUE(r->cover->isVisible()) << "the cover closes once the battery shows";
    seconds(0.5);
    EXPECT_FALSE(r->cover->isVisible());
    EXPECT_FALSE(r->back->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 2);
}

TEST_F(RemoteTest, TheLastFiveKeysAcceptedAfterAPauseOpenTheTelevision) {
    Remocon* r = openWithBatteriesIn();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->keypad->isVisible());
    tapShown();
    ASSERT_TRUE(r->keypad->isVisible()) << "with both batteries in, the first tap shows the keys";

    // Four right keys and a wrong fifth are not taken.
    for (int i = 0; i < 4; ++i) press(Remocon::CORRECT_ARRAY[static_cast<size_t>(i)]);
    // The wrong key is 9, or 8 if the right one is 9, so it stays wrong if the sequence is
    // changed.
    press(Remocon::CORRECT_ARRAY[4] == 9 ? 8 : 9);
    // Longer than the pause after which a right sequence is accepted, so silence here means it was
    // refused.
    seconds(0.5);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);

    // The right five after any other keys are.
    for (int key : {2, 2}) press(key);
    for (int key : Remocon::CORRECT_ARRAY) press(key);
    // Five keys from the failed try, two extra and the right five make 12. Only the last five are
    // compared, so the earlier ones need no clearing.
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 12);
    seconds(0.2);
    EXPECT_FALSE(game->backButton->isTouchEnabled()) << "held while the sequence is about to be taken";
    // The play scene's touch block is up over the close-up meanwhile: a further key is not pressed.
    press(9);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 12);
    // The sequence is not yet taken at the 0.2 s check and is taken by this one, so the pause ends
    // between them.
    seconds(0.15);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_TRUE(game->backButton->isTouchEnabled());
    EXPECT_FALSE(used(ItemIds::REMOCON));
    seconds(1.05);
    EXPECT_TRUE(used(ItemIds::REMOCON));
    seconds(1.8);
    EXPECT_TRUE(dynamic_cast<TvBoard5*>(game->getCurrentObjectLayer()) != nullptr);
    seconds(0.3);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(RemoteTest, NoKeyTakesAPressBeforeTheKeypadIsShown) {
    Remocon* r = openWithBatteriesIn();
    // The keypad is made visible directly, without the tap that normally shows it. The keys must
    // stay dead, so visibility alone does not enable them.
    r->keypad->setVisible(true);
    for (int key : Remocon::CORRECT_ARRAY) press(key);
    seconds(0.5);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
    EXPECT_EQ(r->lastPresses, (std::array<int, 5>{}));
}

}  // namespace
}  // namespace itemtest
