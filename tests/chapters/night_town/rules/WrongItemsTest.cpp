// Items dragged from the bar onto the wrong spot of the chapter's close-ups: an item another
// target takes, or the right item dropped beside its target. Each drop must leave every record
// as it was, the item back in its slot and the layers unchanged. Targets whose refusals are told
// elsewhere (the lock of the telephone box, the manhole, the rope, the waiter, the magician, the
// elephant's nose, the fence, the garbage bag, the guitar case's socket) are not repeated here.

#include <functional>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "chapters/night_town/Balloons2.h"
#include "chapters/night_town/Cleaner2.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/Piano2.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/WomanHeel2.h"
#include "engine/ui/ImageView.h"

namespace {

struct Drop {
    const char* what;
    const char* layer;
    std::function<ObjectLayer*()> create;
    // The node the item is dragged onto, or beside (`beside`): a point of the close-up that lies
    // outside the node.
    const char* node;
    bool beside;
    int item;
};

class WrongItemsTest : public rulestest::RulesTest {
protected:
    // A point on the close-up's part of the screen clear of the node's box.
    static engine::Vec2 besideOf(engine::Node* target) {
        engine::Vec2 low = target->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Vec2 high = target->convertToWorldSpace(engine::Vec2(target->getContentSize().width,
                                                                     target->getContentSize().height));
        const float y = (low.y + high.y) / 2;
        for (float x : {40.0f, 600.0f, 320.0f}) {
            if (x < low.x - 10 || x > high.x + 10) return engine::Vec2(x, y);
        }
        return engine::Vec2(320, low.y > 400 ? low.y - 60 : high.y + 60);
    }
};

TEST_F(WrongItemsTest, AnItemOnTheWrongSpotChangesNothing) {
    const std::vector<Drop> drops = {
        {"the knife on the cleaner", "Cleaner2", [] { return Cleaner2::create(); }, "touch", false, 1027},
        {"the cleaner tip beside the cleaner", "Cleaner2", [] { return Cleaner2::create(); }, "touch", true, 1023},
        {"the corkscrew in the ketchup", "Ketchap2", [] { return Ketchap2::create(); }, "touch", false, 1018},
        {"the brush beside the ketchup", "Ketchap2", [] { return Ketchap2::create(); }, "touch", true, 1002},
        {"the raw chicken for the man with the pug", "Man2", [] { return Man2::create(); }, "touch", false, 1013},
        {"the fried chicken beside the man", "Man2", [] { return Man2::create(); }, "touch", true, 1015},
        {"the needle on the heel", "WomanHeel2", [] { return WomanHeel2::create(); }, "touch", false, 1010},
        {"the bond beside the heel", "WomanHeel2", [] { return WomanHeel2::create(); }, "touch", true, 1017},
        {"a driver part on the corn", "TutorialCorn", [] { return TutorialCorn::create(); }, "obj", false, 1164},
        {"the driver beside the corn", "TutorialCorn", [] { return TutorialCorn::create(); }, "obj", true, 1165},
        {"the magic hand on a balloon", "Balloons2", [] { return Balloons2::create(); }, "touch_3", false, 1011},
        {"the blank paper on the piano", "Piano2", [] { return Piano2::create(); }, "touch", false, 1024},
        {"the effector on the guitarist's corner", "Guitarist4", [] { return Guitarist4::create(); }, "box", false,
         1001},
        {"the corkscrew on the centre table", "TableView1", [] { return TableView1::create(); }, "table", false, 1018},
        {"the key on the telephone box itself", "TelephoneBox3", [] { return TelephoneBox3::create(); }, "touch",
         false, 1005},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.what);
        restart();
        startTown();
        ObjectLayer* layer = drop.create();
        ASSERT_NE(layer, nullptr);
        game()->addObjectLayer(layer);
        seconds(0.1);
        hold(drop.item);
        engine::AudioEngine::getInstance().clearPlayed();
        const std::string before = records();
        const size_t layers = depth();

        engine::Node* target = nodeIn(drop.layer, drop.node);
        ASSERT_NE(target, nullptr);
        engine::Driver::Result result =
            drop.beside ? engine::Driver().drag(slotPoint(drop.item), besideOf(target), 12)
                        : engine::Driver().drag(slotPoint(drop.item), pathIn(drop.layer, drop.node), 12);
        ASSERT_TRUE(result) << result.message;
        seconds(3.0);

        EXPECT_EQ(records(), before) << "no item used or given, no condition completed";
        EXPECT_EQ(depth(), layers) << "nothing pushed or popped";
        EXPECT_EQ(game()->getCurrentObjectLayer(), layer);
        EXPECT_GE(game()->getItemListLayer()->slotOf(drop.item), 0) << "the item is back in the bar";
        EXPECT_EQ(played(SoundManager::fileName::CORRECT) + played(SoundManager::fileName::GREATE) +
                      played(SoundManager::fileName::INK) + played(SoundManager::fileName::PUG) +
                      played(SoundManager::fileName::CRACKER),
                  0)
            << "no sound of a use";
        EXPECT_TRUE(coachMarks().empty());
    }
}

}  // namespace
