// What the right wall records before its animations reaches the disk at once: the game ended
// during the hut's opening, the waiter's walk or the box's opening finds the step done when it
// starts again, read back from the files.

#include "RightFixture.h"
#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/Table18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SavedTest = RightTest;

TEST_F(SavedTest, TheRecordsOfTheOpeningsAndTheWalkOutliveTheGameEndingMidway) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::function<void()> open;
        int recorded;
    };
    const Case cases[] = {
        {"the hut", {{ItemIds::COTTAGE_KEY}, {}}, [this] { pushOver<Cottage18>(); }, ConditionIds::COTTAGE_OPENED},
        {"the waiter", {{1093}, {ConditionIds::CAFE_BELL_RUNG}}, [this] { pushOver<Table18>(); },
         ConditionIds::CAFE_WAITER_CAME},
        {"the box", {{ItemIds::BEACH_CHALK}, {ConditionIds::BOAT_BOX_LOCK_SOLVED}}, [this] { pushOver<BoatBox18>(); },
         ConditionIds::BOAT_BOX_OPENED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startBeach(c.progress);
        c.open();
        seconds(0.3);
        kill();
        EXPECT_TRUE(complete(c.recorded)) << "read back from the disk";
        restart();
    }
}

}  // namespace
}  // namespace righttest
