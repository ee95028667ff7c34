// The night town room: what its walls show from progress and the waiter's place, which close-up
// each spot opens, the crows, the bars, and the turns.

#include "NightTownFixture.h"
#include "chapters/night_town/Bus3.h"
#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/Cow3.h"
#include "chapters/night_town/ElephantView1.h"
#include "chapters/night_town/FenceView4.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/Manhole3.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/OverThere2.h"
#include "chapters/night_town/Table4.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TrashView2.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "chapters/night_town/Watch3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"

namespace nighttown {
namespace {

// The room's four walls are reached by right turns from the front: 0 is front, 1 right, 2 back and
// 3 left. Tests either set the records first and let the town start from them, or change them on
// the running room and call loadLayer() to have it drawn again.
class KarsunNight1_4Test : public NightTownTest {
protected:
    // Taken from the bottom of the layer stack and not from its top, so the room can still be
    // reached while a close-up lies over it.
    KarsunNight1_4* room() const { return dynamic_cast<KarsunNight1_4*>(game()->getObjectLayers().at(0)); }
    // Turns right `n` times through the arrow, each turn run to its end.
    void turnRight(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(tapPath("GameScene/footer/right"));
            // The next tap on the arrow has to come after the running turn, hence a wait for each
            // turn and not one at the end. With n at 0 nothing is tapped and the front wall stays.
            seconds(1.1);
        }
    }
    // A null node counts as not shown, so a negative check alone does not prove that the node
    // exists; the positive checks on other states do that.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // Crows are numbered from 1 and hang on the right wall, view 1.
    engine::Node* crow(int i) const { return room()->views.at(1)->getChildByName("crow" + std::to_string(i)); }
};

TEST_F(KarsunNight1_4Test, TheWaiterStandsWhereTheBellsPutHim) {
    struct Case {
        const char* position;
        bool bottleUsed;
        bool over, shaker, bottle, center;
    };
    // "Over" comes twice because the bottle stands beside the waiter only until item 1018 is used:
    // unused gives over and bottle, used gives over alone. The other two positions show one
    // picture each.
    for (const Case& c : {Case{"Over", false, true, false, true, false}, Case{"Over", true, true, false, false, false},
                          Case{"Counter", false, false, true, false, false},
                          Case{"Center", false, false, false, false, true}}) {
        SCOPED_TRACE(std::string(c.position) + (c.bottleUsed ? " bottle used" : ""));
        restart();
        playtest::Progress progress;
        if (c.bottleUsed) progress.used = {1018};
        startTown(progress);
        // The position is static and is no part of the progress, so it is set after the start and
        // takes effect through the loadLayer() that follows.
        TableView1::WaiterPosition = c.position;
        room()->loadLayer();
        EXPECT_EQ(shown(room()->waiter_over), c.over);
        EXPECT_EQ(shown(room()->waiter_over_shaker), c.shaker);
        EXPECT_EQ(shown(room()->waiter_bottle), c.bottle);
        EXPECT_EQ(shown(room()->waiter_center), c.center);
    }
}

TEST_F(KarsunNight1_4Test, TheWallsFollowTheRecords) {
    startTown();
    KarsunNight1_4* r = room();
    // A new story: the tuk-tuk stands in front, the cow and the woman are there, nothing is used.
    EXPECT_TRUE(shown(r->tuktuk) && shown(r->tuktuk_touch));
    // Negated groups are joined with ||, so a single shown node fails the check; groups joined
    // with && need each node shown.
    EXPECT_FALSE(shown(r->center) || shown(r->right));
    EXPECT_TRUE(shown(r->elephant) && shown(r->effector) && shown(r->man_center));
    EXPECT_TRUE(shown(r->cow3) && shown(r->woman4) && shown(r->woman_touch4) && shown(r->man4) && shown(r->key3));
    EXPECT_FALSE(shown(r->over3) || shown(r->table4) || shown(r->net2) || shown(r->guitarist4) || shown(r->carrot3));

    // Records changed through the managers while the room is up; the nodes are checked only after
    // loadLayer() has drawn them from the new state.
    for (int id : {2014, 2096, 2098, 2005, 2040, 2099, 2028})
        ProgressManager::getInstance()->getCondition(id)->complate();
    // Items are obtained before they are used. 1001 stays merely obtained, while 1005 and 1006 are
    // used as well.
    for (int id : {1001, 1005, 1006}) ItemManager::getInstance()->getItem(id)->obtainItem();
    for (int id : {1005, 1006}) ItemManager::getInstance()->getItem(id)->use();
    r->loadLayer();
    EXPECT_FALSE(shown(r->tuktuk) || shown(r->tuktuk_touch) || shown(r->elephant) || shown(r->effector));
    EXPECT_TRUE(shown(r->center) && shown(r->right) && shown(r->man_over));
    EXPECT_FALSE(shown(r->cow3) || shown(r->woman4) || shown(r->woman_touch4) || shown(r->man4) || shown(r->key3));
    EXPECT_TRUE(shown(r->over3) && shown(r->table4) && shown(r->box2) && shown(r->guitarist4) && shown(r->brush4));
    EXPECT_TRUE(shown(r->carrot3) && shown(r->rabbit3) && shown(r->open_box4));
}

TEST_F(KarsunNight1_4Test, EachSpotOpensItsCloseUpAndTheSharedOnesChooseByWhatIsShown) {
    struct Case {
        const char* name;
        std::vector<int> completed;
        // Right turns from the front wall before the tap; it has to match the wall named in the
        // spot's path, such as 2 for "back/fence".
        int turns;
        const char* spot;
        // Tells whether the layer on top after the tap is the expected close-up.
        std::function<bool(ObjectLayer*)> opened;
    };
    // The argument is a typed null pointer that only carries the type and is never dereferenced.
    // is((Cow3*)nullptr) gives a predicate that casts the layer to Cow3 and is false for another
    // type or for no layer.
    auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](ObjectLayer* layer) { return dynamic_cast<T*>(layer) != nullptr; };
    };
    // Spots that serve two close-ups appear once per state. "front/center" opens the elephant with
    // 2014 complete and the table once 2098 is complete too; "left/manhole" opens the cow until
    // 2096 is complete, then the manhole.
    const std::vector<Case> cases = {
        {"map", {}, 0, "front/left", is((MapView1*)nullptr)},
        {"tuk-tuk", {}, 0, "front/tuktuk_touch", is((Tuktuk1*)nullptr)},
        {"elephant while shown", {2014}, 0, "front/center", is((ElephantView1*)nullptr)},
        {"table once the elephant left", {2014, 2098}, 0, "front/center", is((TableView1*)nullptr)},
        {"magician", {2014}, 0, "front/right", is((Magician1*)nullptr)},
        {"ketchup", {}, 1, "right/ketchup", is((Ketchap2*)nullptr)},
        {"man", {}, 1, "right/man", is((Man2*)nullptr)},
        {"trash", {}, 1, "right/trash", is((TrashView2*)nullptr)},
        {"over there", {}, 1, "right/over", is((OverThere2*)nullptr)},
        {"cardboard man", {}, 2, "back/man", is((CardboardMan4*)nullptr)},
        {"guitarist", {}, 2, "back/guitarist_touch", is((Guitarist4*)nullptr)},
        {"fence while the woman stands", {}, 2, "back/fence", is((VeldriaFlag4*)nullptr)},
        {"fence once she left", {2096}, 2, "back/fence", is((FenceView4*)nullptr)},
        {"woman", {}, 2, "back/woman_touch", is((VeldriaFlag4*)nullptr)},
        {"telephone", {}, 3, "left/telephone", is((TelephoneBox3*)nullptr)},
        {"cow on the manhole", {}, 3, "left/manhole", is((Cow3*)nullptr)},
        {"manhole once the cow left", {2096}, 3, "left/manhole", is((Manhole3*)nullptr)},
        {"bus", {2096}, 3, "left/over", is((Bus3*)nullptr)},
        {"watch by the man", {}, 3, "left/man", is((Watch3*)nullptr)},
        {"watch by the hand", {}, 3, "left/hand", is((Watch3*)nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The conditions are in place before the town starts, so the first drawing already follows
        // them and no loadLayer() is needed.
        startTown({{}, c.completed});
        turnRight(c.turns);
        ASSERT_TRUE(tapPath(std::string("GameScene/layer/KarsunNight1_4/") + c.spot));
        seconds(0.2);
        EXPECT_TRUE(c.opened(game()->getCurrentObjectLayer()));
        // Every close-up is left with the back button; the room is drawn again.
        ASSERT_TRUE(tapPath("GameScene/footer/back"));
        seconds(0.2);
        // Compares pointers: the layer left on top must be the room itself, not just another layer
        // of its type.
        EXPECT_EQ(game()->getCurrentObjectLayer(), room());
    }
    // The table wall's spot shows once the net is used.
    restart();
    // Kept out of the table because this spot depends on a used item, while the cases carry
    // conditions only.
    startTown({{1006}, {}});
    turnRight(2);
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/back/table"));
    seconds(0.2);
    EXPECT_NE(top<Table4>(), nullptr);
}

TEST_F(KarsunNight1_4Test, TheCowLeavesOnceTheBrushIsUsedAndTheRoomShowsTheBusSpot) {
    startTown({{1003}, {}});
    turnRight(3);
    // Using item 1003 alone does not remove the cow; it is opening the close-up that records it as
    // gone, so the cow must still be standing here.
    ASSERT_TRUE(shown(room()->cow3));
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/left/manhole"));
    seconds(0.2);
    ASSERT_NE(top<Cow3>(), nullptr);
    // Checked while the close-up is still open: the record is written before the player goes back,
    // and the room's redraw on return relies on it.
    EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::COW_GONE));
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.2);
    EXPECT_FALSE(shown(room()->cow3) || shown(room()->woman4));
    EXPECT_TRUE(shown(room()->over3));
    // A tap that lands shows the spot can be used, which visibility alone would not.
    EXPECT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/left/over"));
}

TEST_F(KarsunNight1_4Test, CrowsFlyOnceHoweverOftenTheRoomIsDrawnAndGoWithTheNet) {
    startTown();
    turnRight(1);
    // Each return from the close-up draws the room again. With the first drawing that makes four,
    // so if each drawing added its own wing beat and bob a crow would end with 8 running actions
    // instead of 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/right/trash"));
        seconds(0.2);
        ASSERT_TRUE(tapPath("GameScene/footer/back"));
        seconds(0.2);
    }
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(crow(i), nullptr);
        EXPECT_TRUE(crow(i)->isVisible());
        EXPECT_EQ(crow(i)->getNumberOfRunningActions(), 2u) << "one wing beat, one bob";
    }
    // The wings beat every 0.2 s; the second crow bobs up first.
    engine::Node* wing = crow(1)->getChildByName("obj1");
    // The wait must take in an odd number of beats, since a second flip would bring the wing back
    // to the state sampled here. 0.25 s is longer than one beat of 0.2 s and shorter than two.
    bool before = wing->isVisible();
    // Neighbouring crows bob in opposite directions, so the first is expected lower and the second
    // higher after the same wait.
    float y1 = crow(1)->getPositionY(), y2 = crow(2)->getPositionY();
    seconds(0.25);
    EXPECT_NE(wing->isVisible(), before);
    EXPECT_LT(crow(1)->getPositionY(), y1);
    EXPECT_GT(crow(2)->getPositionY(), y2);

    ItemManager::getInstance()->getItem(ItemIds::NET)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::NET)->use();
    room()->loadLayer();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(crow(i)->isVisible());
        // Hiding a crow is not enough: its actions must be stopped too, or they would go on
        // running on an invisible node.
        EXPECT_EQ(crow(i)->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(KarsunNight1_4Test, BarsShowThePackPicturesOnATallScreenElseBlackAndWide) {
    // Written before the town starts, so that the picture is there when the room sets up its bars.
    // It is the only bar picture this test provides, and it belongs to the front wall's top bar.
    writableFile("texture/View1 3.png");
    startTown();
    auto bar = [this](int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(room()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    };
    // The host reports no band: a tall screen.
    ASSERT_NE(bar(0, "object_top"), nullptr);
    // Searched for as a part of the name, because the render file may carry a folder in front of
    // it.
    EXPECT_NE(bar(0, "object_top")->getRenderFile().find("texture/View1 3.png"), std::string::npos);
    EXPECT_FLOAT_EQ(bar(0, "object_top")->getScaleX(), 1.0f);
    // None of these three bars has a picture written for it, so they show the fallback: black and
    // stretched to 2.3 times the width, where the pictured bar keeps its scale of 1.
    for (auto [wall, name] : {std::pair{0, "object_bottom"}, std::pair{1, "object_top"}, std::pair{3, "object_bottom"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bar(wall, name)->getColor(), engine::Color3B::BLACK);
        EXPECT_FLOAT_EQ(bar(wall, name)->getScaleX(), 2.3f);
    }
}

TEST_F(KarsunNight1_4Test, TheRoomPlaysNoSwitchSoundAndShowsTheArrowsWithoutBack) {
    startTown();
    EXPECT_TRUE(game()->leftButton->isVisible());
    EXPECT_TRUE(game()->rightButton->isVisible());
    // No close-up lies over the room here, so there is nothing to go back to.
    EXPECT_FALSE(game()->backButton->isVisible());
    EXPECT_FALSE(room()->canMix());
}

}  // namespace
}  // namespace nighttown
