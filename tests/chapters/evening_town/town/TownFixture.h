#pragma once
// The play scene in the bonus stage (the story cleared, condition 2002), the evening town room at
// the bottom, driven through the engine's real dispatch: taps by node path, turns with the
// footer's arrows, items dragged from the bar, locks through their buttons. It builds on the town
// by day's fixture (walls, faces, presses, saved cells, sounds).

#include <functional>
#include <string>
#include <vector>

#include "../../day_town/room/DayTownFixture.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "data/ConditionIds.h"

namespace eveningtown {

class TownTest : public daytowntest::DayTownTest {
protected:
    static constexpr const char* EVENING_ROOM = "KarsunEvening21_24";

    void SetUp() override {
        DayTownTest::SetUp();
        roomName = EVENING_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::MONKEY, SM::INK, SM::BIKE, SM::DOOR_OPEN, SM::DOOR_OPEN_LIGHT, SM::GREATE,
                                  SM::SCISSORS, SM::DOWN_MAN, SM::VANITY_BTN, SM::CORRECT, SM::SWITCHNG, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the bonus stage with the progress on top of the story's end; `got`: items
    // picked up before (and not used unless `progress` says so). With `firstEntry` the how-to-move
    // page is still to come (condition 2003 open); the call returns 0.2 s after the start.
    GameScene* startEvening(const playtest::Progress& progress = {}, const std::vector<int>& got = {},
                            bool firstEntry = false) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        ProgressManager* conditions = ProgressManager::getInstance();
        conditions->getCondition(ConditionIds::STORY_CLEARED)->complate();
        if (!firstEntry) conditions->getCondition(ConditionIds::HOW_TO_MOVE_SHOWN)->complate();
        GameScene* scene = play(progress);
        if (!firstEntry) seconds(2.0);
        return scene;
    }
    // A close-up of the group pushed over the evening room, as its opener pushes it.
    template <typename T>
    T* openEvening(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startEvening(progress, got);
        return pushOver<T>();
    }
    static KarsunEvening21_24* evening() { return dynamic_cast<KarsunEvening21_24*>(bottomRoom()); }
    // A node's visibility on a wall for a progress.
    struct Shown {
        int wall;
        const char* node;
        bool shown;
    };
    void expectWalls(const std::vector<Shown>& expected) const {
        for (const Shown& s : expected) {
            engine::Node* node = wallNode(s.wall, s.node);
            ASSERT_NE(node, nullptr) << s.node;
            EXPECT_EQ(node->isVisible(), s.shown) << wallName(s.wall) << "/" << s.node;
        }
    }
    static bool onTop(const std::string& layer) { return namedOnTop(layer); }
    // A pick-up a tap would take now.
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled();
    }
    // The item dragged from its slot onto the node; returns 0.05 s after the close-up's mix,
    // which `started` tells.
    void dropAndWait(int item, const std::string& layer, const std::string& node,
                     const std::function<bool()>& started) {
        useOn(item, layer, node, true, started);
    }
};

}  // namespace eveningtown
