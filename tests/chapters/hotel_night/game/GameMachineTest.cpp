// The game machine and its buttons are looked at only: at every stage of the chapter the buttons
// spot opens a new buttons close-up, popping it returns to the same machine, no item is taken
// and no progress is written.

#include "chapters/hotel_night/GameButton6.h"
#include "chapters/hotel_night/GameMachine6.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "data/ItemIds.h"
#include "engine/ui/Text.h"
#include "../HotelNightFixture.h"
#include "data/CsvConstants.h"

namespace gametest {
namespace {

class GameMachineTest : public hotelnight::HotelNightTest {
protected:
};

struct Stage {
    const char* name;
    playtest::Progress progress;
};

TEST_F(GameMachineTest, AtEveryStageTheButtonsOpenAndCloseWithoutTouchingProgress) {
    const Stage stages[] = {
        {"chapter start", {}},
        {"television lit", {{ItemIds::REMOCON}, {2100}}},
        {"line drawing solved, drawer open", {{ItemIds::REMOCON}, {2100, 2011, 2030, 2031}}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        restart();
        // Obtained before the room opens and before the tables are read below, so that gaining the
        // battery does not count as a change made by the machine.
        ItemManager::getInstance()->getItem(ItemIds::BATTERY_B)->obtainItem();
        startHotel(stage.progress);
        ASSERT_TRUE(tapWall(RIGHT, "game"));
        auto* machine = top<GameMachine6>();
        ASSERT_NE(machine, nullptr);
        hold(ItemIds::BATTERY_B);
        // The full text of both tables is kept and compared at the end, so a change to any row is
        // noticed, not just one to a condition this test knows by name. Reading them has to come
        // before the first action on the machine.
        const std::string conditions = writable.read(CsvConstants::FileName::CONDITION);
        const std::string items = writable.read(CsvConstants::FileName::ITEM);

        engine::Driver().drag(slotPoint(ItemIds::BATTERY_B), pathIn("GameMachine6", "touch"), 12);
        seconds(1.0);
        EXPECT_FALSE(used(ItemIds::BATTERY_B)) << "the machine takes no item";

        // The second round shows that closing the buttons leaves the machine able to open them
        // again. Comparing pointers proves that it is the same machine and not one built anew.
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(tapIn("GameMachine6", "touch"));
            auto* buttons = top<GameButton6>();
            ASSERT_NE(buttons, nullptr);
            // The room, the machine and the buttons close-up make three layers, so the buttons lie
            // over the machine and do not replace it.
            EXPECT_EQ(depth(), 3u);
            EXPECT_FALSE(buttons->canMix());
            back(0.5);
            EXPECT_EQ(top<GameMachine6>(), machine) << "back on the same machine";
        }
        EXPECT_EQ(writable.read(CsvConstants::FileName::CONDITION), conditions);
        EXPECT_EQ(writable.read(CsvConstants::FileName::ITEM), items);
        back(0.5);
        EXPECT_EQ(top<HotelNight5_8>(), room());
    }
}

TEST_F(GameMachineTest, TheButtonsShowTheDrawerLocksMarksLeftToRight) {
    startHotel();
    ASSERT_TRUE(tapWall(RIGHT, "game"));
    ASSERT_TRUE(tapIn("GameMachine6", "touch"));
    ASSERT_NE(top<GameButton6>(), nullptr);
    std::vector<std::string> marks;
    // Lies left of the screen, so the first button passes at any x from 0 up. After that each
    // centre must be strictly further right than the one before.
    float lastX = -1.0f;
    for (int b = 1; b <= TvBoardLeftInput5::BUTTOM_NUM; ++b) {
        engine::Node* button = nodeIn("GameButton6", "marks/button_" + std::to_string(b));
        ASSERT_NE(button, nullptr);
        EXPECT_GT(engine::Driver::worldCentre(button).x, lastX) << "left to right";
        lastX = engine::Driver::worldCentre(button).x;
        auto* mark = dynamic_cast<engine::ui::Text*>(button->getChildByName("mark"));
        ASSERT_NE(mark, nullptr);
        marks.push_back(mark->getString());
    }
    // The marks were gathered by button number, and the loop proved that this is also their order
    // from left to right, so what the player reads off the machine is the lock's answer in
    // sequence. Comparing whole lists also fails if their lengths differ.
    EXPECT_EQ(marks, TvBoardLeftInput5::CORRECT_PASSWORDS);
}

}  // namespace
}  // namespace gametest
