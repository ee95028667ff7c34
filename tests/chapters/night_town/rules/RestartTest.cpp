// A new game from the menu in the middle of the chapter: of the class-wide states the waiter's
// place goes to the far table and the juice lock's bars go back to blank, while the counter's
// bar puzzle keeps the plates last set, and the next start of the night town shows them so.
// Everything is set through the player's taps before the restart.

#include <string>

#include "RulesFixture.h"
#include "app/TitleScene.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/TableLeft1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TutorialSentence.h"
#include "chapters/night_town/Waiter1.h"
#include "data/ConditionIds.h"
#include "framework/FrameLayer.h"
#include "ui/MenuLayer.h"

namespace {

class RestartTest : public rulestest::RulesTest {
protected:
    static FrameLayer* dialog() {
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* frame = dynamic_cast<FrameLayer*>(child); frame && !frame->isClosed()) return frame;
        return nullptr;
    }
    static MenuLayer* menu() {
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* layer = dynamic_cast<MenuLayer*>(child)) return layer;
        return nullptr;
    }
};

TEST_F(RestartTest, ANewGameFromTheMenuSendsTheWaiterToTheFarTableAndKeepsOnlyTheCounterPlates) {
    // The restaurant reached from the room, the toast played, the waiter at the centre as after
    // a launch.
    startTown({{}, {2014, 2098, 2090}});
    ASSERT_EQ(TableView1::WaiterPosition, "Center");
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/front/center"));
    seconds(0.5);
    ASSERT_NE(top<TableView1>(), nullptr);
    through("TableView1", "over");
    through("TableOverThere1", "bar");
    ASSERT_NE(top<Counter1>(), nullptr);
    // The counter bell brings him behind the bar; the walk blocks input for 6 s.
    through("Counter1", "waiter_touch");
    through("CounterBell1", "touch", 6.5);
    ASSERT_EQ(TableView1::WaiterPosition, "Counter");
    ASSERT_EQ(opacityOn("Counter1", "waiter"), 255);
    // One glass of the juice lock filled, and the counter's first plate taken away.
    through("Counter1", "waiter_touch");
    ASSERT_NE(top<CounterJuiceInput>(), nullptr);
    through("CounterJuiceInput", "1");
    back(1.0);
    through("Counter1", "1", 1.0);
    ASSERT_EQ(CounterJuiceInput::currentBarList, (std::vector<int>{1, 0, 0, 0}));
    ASSERT_EQ(Counter1::currentBarList, (std::vector<int>{0, 2, 2}));
    for (int i = 0; i < 3; ++i) back(0.5);

    ASSERT_NE(game()->getItemListLayer(), nullptr);
    ASSERT_TRUE(tapPath(engine::Driver::pathOf(game()->getItemListLayer()->menu)));
    seconds(0.6);
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(tapPath(engine::Driver::pathOf(menu()->retry)));
    seconds(0.3);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(tapPath(engine::Driver::pathOf(dialog()->getYesButton())));
    seconds(2.5);
    ASSERT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);

    EXPECT_EQ(TableView1::WaiterPosition, "Over") << "a new game starts with him at the far table";
    EXPECT_EQ(CounterJuiceInput::currentBarList, CounterJuiceInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(Counter1::currentBarList, (std::vector<int>{0, 2, 2})) << "the counter keeps its plates";
    EXPECT_EQ(TutorialSentence::count, 0);
    EXPECT_FALSE(complete(ConditionIds::TUKTUK_LOCK_SOLVED));

    // The next start of the night town: the room and the restaurant show him at the far table
    // with his bottle, the left of the restaurant leads to the left table, and the counter and
    // the juice lock show what the restart kept.
    startTown({{}, {2014, 2098}});
    EXPECT_TRUE(shownIn("KarsunNight1_4", "waiter_over"));
    EXPECT_TRUE(shownIn("KarsunNight1_4", "waiter_bottle"));
    EXPECT_FALSE(shownIn("KarsunNight1_4", "waiter_center"));
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/front/center"));
    seconds(0.5);
    EXPECT_EQ(opacityOn("TableView1", "waiter_center"), 0);
    EXPECT_TRUE(shownOn("TableView1", "waiter_over"));
    EXPECT_FALSE(shownOn("TableView1", "scope"));
    through("TableView1", "left");
    EXPECT_NE(top<TableLeft1>(), nullptr) << "not the waiter: he is not at the centre";
    back(0.5);
    through("TableView1", "over");
    EXPECT_FALSE(shownOn("TableOverThere1", "table")) << "his own bell is hidden";
    EXPECT_TRUE(shownOn("TableOverThere1", "waiter_touch"));
    back(0.5);

    game()->addObjectLayer(Counter1::create());
    seconds(0.1);
    EXPECT_FALSE(shownOn("Counter1", "1/1")) << "the first plate still gone";
    EXPECT_TRUE(shownOn("Counter1", "2/2"));
    game()->addObjectLayer(CounterJuiceInput::create());
    seconds(0.1);
    EXPECT_FALSE(shownOn("CounterJuiceInput", "1/1")) << "the juice glasses start empty";
}

}  // namespace
