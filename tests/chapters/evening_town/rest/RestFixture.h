#pragma once
// The play scene in the bonus stage (the story cleared, condition 2002; the how-to-move page
// seen) with the evening restaurant's close-ups pushed over the evening town's room and played
// through the driver: taps by node path, items dragged from the bar or selected and tapped, the
// dish's pieces dragged by finger, the juice lock through its buttons. The juice lock's bars
// are set back around each test.

#include <string>
#include <vector>

#include "../../day_town/rest/RestFixture.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/evening_town/Restaurant21.h"
#include "data/ConditionIds.h"

namespace eveningrest {

class EveningRestTest : public resttest::RestTest {
protected:
    void SetUp() override {
        RestTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BICYCLE_BELL, SM::JUMP, SM::DOWN_MAN, SM::PUZZLE, SM::CORRECT, SM::GREATE,
                                  SM::TEA_SHORT, SM::DRINK, SM::RAMEN, SM::INK, SM::CORK, SM::CALL_BELL, SM::KNOCK,
                                  SM::JUICE_INPUT, SM::SWITCHNG, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
    }
    void TearDown() override {
        CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
        RestTest::TearDown();
    }

    // The evening town's room on top, 2 s in; `got`: items picked up before (not used unless
    // `progress` says so).
    GameScene* startEvening(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        for (int id : {ConditionIds::STORY_CLEARED, ConditionIds::HOW_TO_MOVE_SHOWN})
            ProgressManager::getInstance()->getCondition(id)->complate();
        GameScene* scene = play(progress);
        seconds(1.8);
        return scene;
    }
    // A close-up of the restaurant pushed over the evening town's room.
    template <typename T>
    T* openOverEvening(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startEvening(progress, got);
        EXPECT_NE(dynamic_cast<KarsunEvening21_24*>(bottomRoom()), nullptr) << "the evening town is built";
        return pushOver<T>();
    }
    // A point of the close-up's front view in the world.
    static engine::Vec2 worldIn(const std::string& layer, const engine::Vec2& local) {
        engine::Node* front = engine::Driver::find("GameScene/layer/" + layer + "/front");
        return front ? front->convertToWorldSpace(local) : engine::Vec2(-1000, -1000);
    }
    // One finger from the node's centre to the point of the close-up's front view, a move a frame.
    void dragTo(const std::string& layer, const std::string& node, const engine::Vec2& local) {
        engine::Node* from = nodeIn(layer, node);
        ASSERT_NE(from, nullptr) << node;
        engine::Driver::Result result = engine::Driver().drag(engine::Driver::worldCentre(from), worldIn(layer, local), 8);
        ASSERT_TRUE(result) << result.message;
        seconds(0.05);
    }
    // A bar lock's button pressed until it shows the level.
    ::testing::AssertionResult pressTo(const std::string& lock, int button, int level, int levels = 3) {
        for (int k = 0; k <= levels; ++k) {
            if (barLevel(lock, button) == level) return ::testing::AssertionSuccess();
            ::testing::AssertionResult pressed = pressBar(lock, button);
            if (!pressed) return pressed;
        }
        return ::testing::AssertionFailure() << lock << "/" << button << " never showed " << level;
    }
    // The level a bar button shows: how many of its pictures, 1 up, are shown; -1 for a gap.
    static int barLevel(const std::string& lock, int button, int levels = 3) {
        engine::Node* b = engine::Driver::find(lockPath(lock, std::to_string(button)));
        if (!b) return -1;
        int level = 0;
        for (int k = 1; k <= levels; ++k) {
            bool shown = b->getChildByName(std::to_string(k))->isVisible();
            if (shown && level != k - 1) return -1;
            if (shown) level = k;
        }
        return level;
    }
    // The evening restaurant's hub reached as a player would once the cyclist has fallen.
    void enterHub(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        playtest::Progress crossed = progress;
        crossed.completed.push_back(ConditionIds::CYCLIST_FELL);
        startEvening(crossed, got);
        pushOver<OverThere21>();
        ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
    }
};

}  // namespace eveningrest
