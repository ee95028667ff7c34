// Close-ups opened again after their one-time scene has played: each shows the finished state at
// once, plays nothing again, pushes and pops nothing by itself and refuses what it took before.
// (The bag, the cases, the bins, the manhole, the telephone box, the map's suitcase, the piano,
// the far table and the counter's puzzle are re-entered in their own tests.)

#include <functional>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/GarbageBag2.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/WomanHeel2.h"
#include "framework/GameManager.h"

namespace {

struct Reentry {
    const char* what;
    const char* layer;
    std::function<ObjectLayer*()> create;
    playtest::Progress progress;
    // Widgets and the opacity each shows at once (before any fade could have run).
    std::vector<std::pair<const char*, int>> opacities;
    // A tap that must change nothing, or "" for none.
    const char* tap;
    // An item held and dropped on the tap's widget, or 0.
    int item;
};

using ReenteredTest = rulestest::RulesTest;

TEST_F(ReenteredTest, ASolvedCloseUpShowsItsEndAtOnceAndPlaysNothingAgain) {
    const std::vector<Reentry> cases = {
        {"the garbage bag under the net", "GarbageBag2", [] { return GarbageBag2::create(); },
         {{1006}, {2132}}, {{"net", 255}}, "touch", 0},
        {"the guitarist's corner after the effector game", "Guitarist4", [] { return Guitarist4::create(); },
         {{1001}, {2028, 2029, 2005, 2135}}, {{"guitarist", 255}}, "box", 0},
        {"the counter after the woman left", "Counter1", [] { return Counter1::create(); }, {{}, {2018, 2019}},
         {{"woman_empty", 255}}, "", 0},
        {"the mended heel", "WomanHeel2", [] { return WomanHeel2::create(); }, {{1016}, {2093}},
         {{"bond", 255}, {"parts", 255}}, "touch", 1017},
        {"the reception with the receptionist called", "Counter2", [] { return Counter2::create(); },
         {{1024}, {2091, 2092}}, {{"waiter", 255}}, "", 0},
    };
    for (const Reentry& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startTown(c.progress);
        if (c.item) hold(c.item);
        ObjectLayer* layer = c.create();
        ASSERT_NE(layer, nullptr);
        game()->addObjectLayer(layer);
        frames(1);
        for (const auto& [widget, opacity] : c.opacities) {
            engine::Node* n = node(on(c.layer, widget));
            ASSERT_NE(n, nullptr) << widget;
            EXPECT_EQ(n->getOpacity(), opacity) << widget << " at once";
        }
        engine::AudioEngine::getInstance().clearPlayed();
        const std::string before = records();
        const size_t layers = depth();
        if (*c.tap) {
            ASSERT_TRUE(tapPath(on(c.layer, c.tap)));
            seconds(0.5);
        }
        if (c.item) {
            engine::Driver::Result result = engine::Driver().drag(slotPoint(c.item), on(c.layer, c.tap), 12);
            ASSERT_TRUE(result) << result.message;
        }
        seconds(12.0);
        EXPECT_EQ(records(), before) << "nothing used, given or completed";
        EXPECT_EQ(depth(), layers) << "nothing pushed or popped";
        EXPECT_EQ(game()->getCurrentObjectLayer(), layer);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        using SM = SoundManager::fileName;
        EXPECT_EQ(played(SM::CUSHION) + played(SM::DOWN_MAN) + played(SM::INK) + played(SM::WALK) +
                      played(SM::DOOR_OPEN_LIGHT),
                  0)
            << "no scene replayed";
        for (const auto& [widget, opacity] : c.opacities)
            EXPECT_EQ(node(on(c.layer, widget))->getOpacity(), opacity) << widget << " stays";
    }
}

}  // namespace
