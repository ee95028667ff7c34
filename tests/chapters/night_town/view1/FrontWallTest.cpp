// The room's front wall opens each close-up of this wall from its spot, and those spots take
// the tap where a player touches them.

#include <functional>

#include "View1Fixture.h"
#include "chapters/night_town/ElephantView1.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/Tuktuk1.h"

namespace view1test {
namespace {

using FrontWallTest = View1Test;

struct Spot {
    const char* spot;
    playtest::Progress progress;
    std::function<bool()> pushed;
};

TEST_F(FrontWallTest, EachSpotOpensItsCloseUp) {
    const Spot spots[] = {
        {"left", {}, [] { return top<MapView1>() != nullptr; }},
        {"tuktuk_touch", {}, [] { return top<Tuktuk1>() != nullptr; }},
        {"right", {{}, {2014}}, [] { return top<Magician1>() != nullptr; }},
        {"center", {{}, {2014}}, [] { return top<ElephantView1>() != nullptr; }},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.spot);
        restart();
        startTown(s.progress);
        auto* room = top<KarsunNight1_4>();
        ASSERT_NE(room, nullptr);
        engine::Node* spot = engine::SceneReader::findNode(room->views.at(0), s.spot, "test");
        ASSERT_NE(spot, nullptr);
        ASSERT_TRUE(tapOn(spot));
        seconds(0.5);
        EXPECT_TRUE(s.pushed());
    }
}

}  // namespace
}  // namespace view1test
