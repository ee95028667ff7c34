// The corner's rules across its close-ups: every one-time pick-up stays reachable until it is
// taken, the close-ups met again once solved, the glasses in any order, the app ended and started
// again in the middle, and the whole corner played through the driver from the chapter's start
// (the items the other corners give put into the bar as they are given there).
//
// What the corner keeps where: everything in the item and condition tables (the glasses, the
// pump, the key, the binoculars, the goggles, the tooth paste, the handset; 2104 and 2109),
// written at once. None of its classes keeps a value of its own across close-ups: the glass
// gaps are constants, the doors, the blind, the leaves and the zoom live only as long as their
// close-up.

#include <fstream>
#include <functional>
#include <sstream>

#include "BathFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "chapters/hotel_day/BathTab12.h"
#include "chapters/hotel_day/BathTabFloor12.h"
#include "chapters/hotel_day/Bathrobe12.h"
#include "chapters/hotel_day/Blind12.h"
#include "chapters/hotel_day/BlindBinoculars12.h"
#include "chapters/hotel_day/Chair12.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/Parasol12.h"
#include "chapters/hotel_day/ToothBrush12.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "chapters/hotel_day/WashbasinAirpomp12.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "chapters/hotel_day/WashbasinKey12.h"
#include "chapters/hotel_day/WashbasinRight12.h"

namespace hotelbath {
namespace {

// Checks what holds between the corner's close-ups, not within one: what a step in one of them
// opens, hides or uses up in another. The fixture class has a helper for each stage of play
// (placing a glass, shaking the robe, raising the blind, cutting the leaves, diving), and each
// helper asserts the state its stage must leave. Tests set up a progress or play up to it, chain
// these stages, and then look at layers, flags, sounds and the item table on disk. Since a failed
// ASSERT leaves just the function it stands in, the tests repeat the checks that matter after a
// helper returns.
constexpr int ALL_GLASSES[] = {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS};

// The helpers expect their close-up to be on top already, except fromRoom, which brings it there.
// They have to run in the order the corner allows, for example raiseBlind before the binoculars
// are used on the window.
class BathRulesTest : public BathTest {
protected:
    // Back to the room, then the close-up its back wall's spot pushes ("washbasin", "bathtab",
    // "door"); the room's own spots are the room's to bind.
    template <typename T>
    T* fromRoom() {
        // The limit of eight keeps a close-up that refuses to close from hanging the test. The
        // depth check after it is an EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        for (int i = 0; i < 8 && depth() > 1; ++i) back(0.5);
        EXPECT_EQ(depth(), 1u);
        return pushOver<T>();
    }
    void take(const std::string& layer, const std::string& node, int item) {
        // Half a second is longer than the fade of a pick-up such as the tooth paste, which is
        // recorded as got after 0.2 s. The item's view then has to be closed before play can go on
        // in the close-up below.
        ASSERT_TRUE(tapIn(layer, node, 0.5));
        ASSERT_TRUE(got(item)) << item;
        closeItemView();
    }
    // Glass k from its slot into its gap.
    void placeGlass(int k) {
        // k is an index into GLASSES and TARGETS, not an item id: 1 is the washbasin's glass,
        // which the hub then shows as picture "2".
        const int item = WashbasinGlass12::GLASSES[k];
        hold(item);
        // The finger is lifted 100 above the gap's target, not on it, and the glass still has to
        // go in. For glass 0, whose target has x 230, the finger ends at x 230 and 100 higher than
        // the target's y.
        slide(slotPoint(item), engine::Vec2(static_cast<float>(WashbasinGlass12::TARGETS[k][0]),
                                            static_cast<float>(WashbasinGlass12::TARGETS[k][1]) + 100.0f));
        ASSERT_TRUE(waitFor([item] { return used(item); }, 1.0)) << item;
    }
    void shake() {
        // The condition is checked 1.5 s later, after the shake has run. It also brings out the
        // key, so Bathrobe12's touch node can be tapped from then on.
        ASSERT_TRUE(tapIn("Bathrobe12", "bathrobe", 1.5));
        ASSERT_TRUE(complete(ConditionIds::BATHROBE_SHAKEN));
    }
    void raiseBlind() {
        // The finger starts 150 below the blind's centre and rises 260 in ten frames, 26 a frame.
        // The touch node appears only with the blind up, and the binoculars are used on that node,
        // so a later step would find nothing without this one.
        engine::Vec2 from = centreOf("Blind12", "blind") + engine::Vec2(0, -150);
        slide(from, from + engine::Vec2(0, 260), true, 10);
        seconds(1.2);
        ASSERT_TRUE(shownIn("Blind12", "touch"));
    }
    void cutLeaves() {
        for (int k = 0; k < 3; ++k) {
            // The middle cut is made by selecting and tapping, the outer two by dragging, so both
            // ways are mixed within one visit.
            useOn(ItemIds::HOTEL_SCISSORS, "Leaf12", "touch", k != 1, [] { return !buttonsShown(); });
            seconds(3.3);
        }
        ASSERT_TRUE(used(ItemIds::HOTEL_SCISSORS));
        // The third cut closes the close-up by itself about 4.5 s after its use, beyond the 3.3 s
        // already passed. Waiting for input to be accepted again keeps the next step from falling
        // into that fade.
        ASSERT_TRUE(waitFor([] { return !GameManager::getInstance()->isIgnoringInteractionEvents(); }, 3.0));
        ASSERT_EQ(top<Leaf12>(), nullptr);
    }
    void diveAndTakeThePaste() {
        useOn(ItemIds::GOGGLES, "BathTab12", "touch", true, [] { return !buttonsShown(); });
        ASSERT_TRUE(waitFor([] { return top<BathTabFloor12>() != nullptr; }, 1.0));
        // The floor is pushed while the fade still runs; this lets it end before the paste is
        // tapped.
        seconds(1.5);
        take("BathTabFloor12", "item", ItemIds::TOOTHPASTE);
        // Checked after the paste is got, as the pick-up and not the dive uses the goggles up.
        ASSERT_TRUE(used(ItemIds::GOGGLES));
    }
};

// Each one-time pick-up of the corner, the close-up that holds it, what leads there, the step
// that could seal it and how play gets past it.
TEST_F(BathRulesTest, EveryPickUpStaysReachableUntilItIsTaken) {
    struct PickUp {
        int item;
        const char* holder;
        const char* sealing;
        const char* why;  // why play cannot seal it first, or what the row plays first
        std::function<void()> play;
    };
    // Building the table plays nothing: each row's lambda runs in the loop below, after a restart
    // of its own. An ASSERT that fails inside a lambda ends that lambda only, and the check of the
    // item after it reports the row as well.
    const PickUp table[] = {
        {ItemIds::WASHBASIN_GLASS, "WashbasinRight12 (hub \"right\")", "none: the hub's cabinet spot is always shown",
         "played late: after the glasses and the brushing the cabinet still holds the glass",
         [this] {
             // Condition 2104 is set here with the cabinet's own glass neither got nor used, which
             // placing the glasses could not bring about. It shows that the cabinet goes by its
             // glass alone and not by the progress around it.
             this->startDay({{ItemIds::FIREPLACE_GLASS, ItemIds::BEACH_CHAIR_GLASS, ItemIds::TOOTHPASTE},
                             {ConditionIds::GLASSES_PLACED}});
             this->pushOver<Washbasin12>();
             ASSERT_TRUE(this->tapIn("Washbasin12", "right", 0.3));
             ASSERT_TRUE(this->tapIn("WashbasinRight12", "touch", 0.3));
             this->take("WashbasinRight12", "open/item", ItemIds::WASHBASIN_GLASS);
         }},
        {ItemIds::AIR_PUMP, "WashbasinAirpomp12 (hub \"floor\")", "2104 hides the floor spot",
         "2104 needs the beach glass 1053, given only for the inflated ring 1048, which is made from this pump "
         "(1047 + 1049): the pump is always taken first; the row checks the floor leads to it until then",
         [this] {
             // Two glasses are used and the beach chair's is still missing, so 2104 is open: the
             // latest state in which the floor spot has to be there.
             this->startDay({{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS}, {ConditionIds::BATHROBE_SHAKEN}});
             this->pushOver<Washbasin12>();
             ASSERT_TRUE(this->shownIn("Washbasin12", "floor"));
             ASSERT_TRUE(this->tapIn("Washbasin12", "floor", 0.3));
             this->take("WashbasinAirpomp12", "item", ItemIds::AIR_PUMP);
         }},
        {ItemIds::TV_BOARD_KEY, "WashbasinKey12 (Bathrobe12 \"touch\")", "2109 makes the robe inert",
         "played first: the shake, the close-up left without the key, the glasses and the brushing; the fallen "
         "key still leads to its pick-up",
         [this] {
             this->openDay<Bathrobe12>();
             this->shake();
             this->back(0.5);
             // A restart begins with fresh records, so the shake just played is gone and the
             // progress below has to name the condition itself. The key is in neither list, so it
             // still waits to be taken.
             this->restart();
             this->startDay(
                 {{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS, ItemIds::TOOTHPASTE},
                  {ConditionIds::GLASSES_PLACED, ConditionIds::BATHROBE_SHAKEN}});
             this->pushOver<Washbasin12>();
             ASSERT_TRUE(this->tapIn("Washbasin12", "bathrobe", 0.3));
             ASSERT_TRUE(this->tapIn("Bathrobe12", "touch", 0.3));
             this->take("WashbasinKey12", "key", ItemIds::TV_BOARD_KEY);
         }},
        {ItemIds::TOOTHPASTE, "BathTabFloor12 (BathTab12 with the goggles 1059)", "1059 used up closes the way down",
         "played first: the floor left without the paste; the goggles are used up only once the paste is got, so "
         "the tub leads down again",
         [this] {
             this->openDay<BathTab12>({}, {ItemIds::GOGGLES});
             this->useOn(ItemIds::GOGGLES, "BathTab12", "touch", false, [] { return !buttonsShown(); });
             ASSERT_TRUE(this->waitFor([] { return top<BathTabFloor12>() != nullptr; }, 1.0));
             this->seconds(1.5);
             this->back(0.5);
             // This is what keeps the way down open: with the goggles still unused after a visit
             // without the paste, the helper below can dive a second time.
             ASSERT_FALSE(used(ItemIds::GOGGLES));
             this->diveAndTakeThePaste();
         }},
        {ItemIds::HANDSET, "Chair12 (Door12 \"touch\")",
         "none: once the leaves are cut the room's door leads to Door12",
         "played late: the chair shows the handset from the brushing until it is taken",
         [this] {
             // The paste counts as used, so the brushing is over, and the handset is in neither
             // list. That combination makes the chair offer it.
             this->openDay<Door12>({{ItemIds::HOTEL_SCISSORS, ItemIds::TOOTHPASTE, ItemIds::FIREPLACE_GLASS,
                                     ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
                                    {ConditionIds::GLASSES_PLACED, ConditionIds::BATHROBE_SHAKEN}},
                                   {ItemIds::TV_BOARD_KEY, ItemIds::AIR_PUMP});
             ASSERT_TRUE(this->tapIn("Door12", "touch", 0.3));
             this->take("Chair12", "item", ItemIds::HANDSET);
         }},
    };
    for (const PickUp& row : table) {
        SCOPED_TRACE(std::to_string(row.item) + " in " + row.holder + "; sealed by " + row.sealing + "; " + row.why);
        restart();
        row.play();
        EXPECT_TRUE(got(row.item));
    }
}

TEST_F(BathRulesTest, SolvedCloseUpsMetAgainOfferNothingMore) {
    const playtest::Progress done = {{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS,
                                      ItemIds::HOTEL_SCISSORS, ItemIds::GOGGLES, ItemIds::TOOTHPASTE},
                                     {ConditionIds::GLASSES_PLACED, ConditionIds::BATHROBE_SHAKEN}};
    // Items used up stand in both lists. The pump, the key, the binoculars and the handset stand
    // only in this one, because no step in this corner uses them up.
    const std::vector<int> taken = {ItemIds::AIR_PUMP,          ItemIds::TV_BOARD_KEY,    ItemIds::HOTEL_BINOCULARS,
                                    ItemIds::HANDSET,           ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS,
                                    ItemIds::BEACH_CHAIR_GLASS, ItemIds::HOTEL_SCISSORS,  ItemIds::GOGGLES,
                                    ItemIds::TOOTHPASTE};
    openDay<Washbasin12>(done, taken);
    for (const char* gone : {"floor", "pomp", "man", "key"}) EXPECT_FALSE(shownIn("Washbasin12", gone)) << gone;
    for (const char* glass : {"1", "2", "3"}) EXPECT_TRUE(shownIn("Washbasin12", glass)) << glass;
    // With the tooth paste used, the centre leads to the glasses again. Between the last glass and
    // the brushing the same spot leads to ToothBrush12, as the playthrough at the end shows.
    ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
    ASSERT_NE(top<WashbasinGlass12>(), nullptr);
    tap(engine::Vec2(300, 650));
    seconds(0.5);
    for (const char* glass : {"obj_1", "obj_2", "obj_3"}) EXPECT_TRUE(shownIn("WashbasinGlass12", glass));
    EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 0);
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "bathrobe", 0.3));
    // The refused tap is the expected result: once shaken, the robe no longer takes a touch, so
    // there is nothing for the driver to press.
    EXPECT_FALSE(tapIn("Bathrobe12", "bathrobe", 1.5)) << "inert";
    EXPECT_FALSE(shownIn("Bathrobe12", "touch"));
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "blind", 0.3));
    // The blind's position is not recorded. Each visit starts with it at REST_Y and the touch node
    // hidden, and it has to be raised again before the binoculars can be used.
    EXPECT_FLOAT_EQ(nodeIn("Blind12", "blind")->getPositionY(), Blind12::REST_Y) << "down again on a new visit";
    EXPECT_FALSE(shownIn("Blind12", "touch"));

    fromRoom<BathTab12>();
    select(ItemIds::HOTEL_BINOCULARS);
    ASSERT_TRUE(tapIn("BathTab12", "touch", 1.5));
    EXPECT_EQ(top<BathTabFloor12>(), nullptr) << "no goggles left to dive with";
    // Pushed directly, since the tub no longer leads there, to see that the floor itself does not
    // offer the paste a second time.
    pushOver<BathTabFloor12>();
    EXPECT_FALSE(shownIn("BathTabFloor12", "item"));
    seconds(0.2);

    fromRoom<Door12>();
    EXPECT_TRUE(shownIn("Door12", "woman"));
    ASSERT_TRUE(tapIn("Door12", "touch", 0.3));
    EXPECT_TRUE(shownIn("Chair12", "woman"));
    EXPECT_FALSE(shownIn("Chair12", "item"));
}

TEST_F(BathRulesTest, AFloorMetWithThePasteGotAndTheGogglesHeldUsesTheGogglesUp) {
    // Both items held is the state an app ended between the two writes would leave, as the paste
    // is recorded first. The goggles would then have no purpose left, so the floor uses them up
    // when it opens, without any tap.
    openDay<BathTabFloor12>({}, {ItemIds::GOGGLES, ItemIds::TOOTHPASTE});
    seconds(0.1);
    EXPECT_FALSE(shownIn("BathTabFloor12", "item"));
    EXPECT_TRUE(used(ItemIds::GOGGLES));
    EXPECT_EQ(itemOnDisk(ItemIds::GOGGLES), "got used");
}

TEST_F(BathRulesTest, TheGlassesGoInInAnyOrderAndTheLastOneCompletes2104) {
    for (const std::vector<int>& order : {std::vector<int>{2, 0, 1}, std::vector<int>{1, 2, 0}}) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        restart();
        openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS});
        for (size_t i = 0; i < order.size(); ++i) {
            placeGlass(order[i]);
            seconds(0.2);
            // True for the third glass alone, whichever it is. With the order 2, 0, 1 the
            // condition stays open after 2 and after 0, and glass 1 completes it.
            EXPECT_EQ(complete(ConditionIds::GLASSES_PLACED), i == 2);
        }
    }
}

TEST_F(BathRulesTest, AnAppEndedInTheMiddleStartsAgainFromWhatReachedTheDisk) {
    openDay<Washbasin12>({}, {ItemIds::FIREPLACE_GLASS});
    ASSERT_TRUE(tapIn("Washbasin12", "right", 0.3));
    ASSERT_TRUE(tapIn("WashbasinRight12", "touch", 0.3));
    take("WashbasinRight12", "open/item", ItemIds::WASHBASIN_GLASS);
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "bathrobe", 0.3));
    shake();
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
    // Index 1 is the glass just taken from the cabinet. It goes in before the fireplace's, so that
    // one glass is placed and one still held when the app ends.
    placeGlass(1);
    // Ended with the fireplace glass half-way to its gap.
    hold(ItemIds::FIREPLACE_GLASS);
    engine::Driver driver;
    // The touch is driven by hand here because it must still be down when the app is killed: ten
    // moves of 50 carry the finger 500 up from the slot, and no touchUp follows.
    ASSERT_TRUE(driver.touchDown(slotPoint(ItemIds::FIREPLACE_GLASS)));
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(driver.touchMove(slotPoint(ItemIds::FIREPLACE_GLASS) + engine::Vec2(0, -50.0f * i)));
        seconds(1.0 / 60);
    }
    kill();
    EXPECT_EQ(itemOnDisk(ItemIds::WASHBASIN_GLASS), "got used");
    // A drag writes nothing until the glass is in its gap, so the fireplace's glass is still
    // unused on disk and returns to the bar at the next start.
    EXPECT_EQ(itemOnDisk(ItemIds::FIREPLACE_GLASS), "got not-used");
    startDay();
    EXPECT_TRUE(complete(ConditionIds::BATHROBE_SHAKEN));
    EXPECT_FALSE(complete(ConditionIds::GLASSES_PLACED));
    EXPECT_GE(game()->getItemListLayer()->slotOf(ItemIds::FIREPLACE_GLASS), 0);
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled) << "the memo pad is not left off";
    pushOver<Washbasin12>();
    EXPECT_TRUE(shownIn("Washbasin12", "2"));
    EXPECT_FALSE(shownIn("Washbasin12", "1"));
    // The shake was recorded and the key not yet taken, so the hub still shows the key on the new
    // start.
    EXPECT_TRUE(shownIn("Washbasin12", "key"));
    EXPECT_EQ(WashbasinGlass12::TARGETS[0][0], 230) << "the gaps are constants";
}

// A tap and a drop that land in the same frame: each use starts its sequence once.
TEST_F(BathRulesTest, ASecondUseInTheSameFrameStartsNothingMore) {
    {
        SCOPED_TRACE("the goggles on the tub");
        auto* tub = openDay<BathTab12>({}, {ItemIds::GOGGLES});
        select(ItemIds::GOGGLES);
        // Two calls with no frame between them act like a tap and a drop in one frame. The first
        // has to bar the second at once, not when its fade begins to run.
        tub->mix();
        tub->mix();
        seconds(1.0);
        ASSERT_NE(top<BathTabFloor12>(), nullptr);
        // Room, tub and floor make 3; a second dive would have pushed another floor and made 4.
        EXPECT_EQ(depth(), 3u) << "one floor over the tub";
        EXPECT_EQ(played(SoundManager::fileName::DIVING), 1);
    }
    {
        SCOPED_TRACE("the binoculars on the window");
        restart();
        auto* blind = openDay<Blind12>({}, {ItemIds::HOTEL_BINOCULARS});
        // Needed before the two uses, because the window can be reached only with the blind up.
        raiseBlind();
        select(ItemIds::HOTEL_BINOCULARS);
        blind->mix();
        blind->mix();
        seconds(2.0);
        ASSERT_NE(top<BlindBinoculars12>(), nullptr);
        EXPECT_EQ(depth(), 3u) << "one view over the blind";
    }
    {
        SCOPED_TRACE("the tooth paste on the man");
        restart();
        auto* brush =
            openDay<ToothBrush12>({{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
                                   {ConditionIds::GLASSES_PLACED}},
                                  {ItemIds::TOOTHPASTE});
        hold(ItemIds::TOOTHPASTE);
        select(ItemIds::TOOTHPASTE);
        brush->mix();
        brush->mix();
        seconds(1.5);
        // Counting the sound tells whether the sequence ran twice, even where the layers would
        // look the same at the end.
        EXPECT_EQ(played(SoundManager::fileName::INK), 1);
    }
    {
        SCOPED_TRACE("the bathrobe");
        restart();
        auto* robe = openDay<Bathrobe12>();
        robe->shake();
        robe->shake();
        seconds(1.5);
        EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
        EXPECT_EQ(played(SoundManager::fileName::KEY_FALL), 1);
    }
}

TEST_F(BathRulesTest, ACloseUpWhoseSceneFileLacksANodeIsNotBuiltAndTheLogNamesFileAndNode) {
    struct Case {
        const char* file;
        const char* node;
        std::function<ObjectLayer*()> create;
    };
    const Case cases[] = {
        {"Washbasin12.csb", "man", [] { return Washbasin12::create(); }},
        {"WashbasinRight12.csb", "slide", [] { return WashbasinRight12::create(); }},
        {"WashbasinGlass12.csb", "obj_2", [] { return WashbasinGlass12::create(); }},
        {"Bathrobe12.csb", "touch", [] { return Bathrobe12::create(); }},
        {"Blind12.csb", "obj", [] { return Blind12::create(); }},
        {"BlindBinoculars12.csb", "map", [] { return BlindBinoculars12::create(); }},
        {"Leaf12.csb", "action2", [] { return Leaf12::create(); }},
        {"Parasol12.csb", "object_left_side", [] { return Parasol12::create(); }},
        {"BathTabFloor12.csb", "item", [] { return BathTabFloor12::create(); }},
    };
    // The close-ups are created with the play scene running, and the last check needs its current
    // layer.
    startDay();
    auto& files = engine::FileUtils::getInstance();
    // Kept so that the real paths can be put back after each case; otherwise the next close-up
    // would be looked for in the folder of altered files.
    const std::vector<std::string> paths = files.getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/res/ObjectLayers/View12/" + c.file);
        std::stringstream text;
        text << in.rdbuf();
        std::string broken = text.str();
        // The closing quote is part of the search, so a node whose name merely begins with these
        // letters is not taken for it. For "man" the text becomes "man_gone", and the rest of the
        // file stays intact.
        const std::string name = std::string("\"name\": \"") + c.node + "\"";
        const size_t at = broken.find(name);
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, name.size(), std::string("\"name\": \"") + c.node + "_gone\"");
        writableFile(std::string("broken/") + c.file, broken);
        // Replaces the search paths instead of adding to them, so the intact scene file cannot be
        // found in place of the altered one.
        files.setSearchPaths({writable.path() + "broken/"});
        // Emptied for each case, so that a line logged for an earlier close-up cannot pass for
        // this one.
        engine::Log::clear();
        ObjectLayer* layer = c.create();
        files.setSearchPaths(paths);
        EXPECT_EQ(layer, nullptr);
        bool named = false;
        // File and node have to stand in the same line; two lines naming one each would not count.
        for (const std::string& line : engine::Log::lines())
            if (line.find(c.file) != std::string::npos && line.find(c.node) != std::string::npos) named = true;
        EXPECT_TRUE(named) << "a log line names " << c.file << " and " << c.node;
    }
    const size_t before = depth();
    files.setSearchPaths({});
    // The argument is created while no search path is set, so the layer is not built and nothing
    // is there to push.
    game()->getCurrentObjectLayer()->showNextLayer(Leaf12::create());
    files.setSearchPaths(paths);
    EXPECT_EQ(depth(), before) << "a close-up that is not built is never pushed";
}

// The corner as a player meets it, from the chapter's start with the two glasses of the other
// corners in the bar: every step by taps on node paths, items dragged from the bar or selected and
// tapped, and a finger on the blind.
TEST_F(BathRulesTest, TheCornerPlaysThroughFromTheChaptersStart) {
    // The washbasin's glass is left out on purpose, as the corner gives that one itself. The order
    // below follows what each step needs: the three glasses before the man appears, the goggles
    // before the paste, the paste before the woman and the handset.
    for (int item : {ItemIds::FIREPLACE_GLASS, ItemIds::BEACH_CHAIR_GLASS})
        ItemManager::getInstance()->getItem(item)->obtainItem();
    startDay();
    pushOver<Washbasin12>();
    // The cabinet's glass, the pump on the floor, the key from the robe.
    ASSERT_TRUE(tapIn("Washbasin12", "right", 0.3));
    ASSERT_TRUE(tapIn("WashbasinRight12", "touch", 0.3));
    take("WashbasinRight12", "open/item", ItemIds::WASHBASIN_GLASS);
    ASSERT_TRUE(tapIn("WashbasinRight12", "touch", 0.3));
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "floor", 0.3));
    take("WashbasinAirpomp12", "item", ItemIds::AIR_PUMP);
    back(0.5);
    ASSERT_TRUE(tapIn("Washbasin12", "bathrobe", 0.3));
    shake();
    ASSERT_TRUE(tapIn("Bathrobe12", "touch", 0.3));
    take("WashbasinKey12", "key", ItemIds::TV_BOARD_KEY);
    // Two steps back, from the key's close-up to the robe and from there to the washbasin, whose
    // centre is tapped next.
    back(0.5);
    back(0.5);
    // The three glasses into the mirror.
    ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
    for (int k = 0; k < 3; ++k) placeGlass(k);
    seconds(0.2);
    ASSERT_TRUE(complete(ConditionIds::GLASSES_PLACED));
    back(0.5);
    EXPECT_TRUE(shownIn("Washbasin12", "man"));
    // The scissors (from the massage bed, after 2104): the leaves.
    hold(ItemIds::HOTEL_SCISSORS);
    // The scissors are in the bar before the leaves are opened. The leaves close themselves after
    // the third cut, so no back follows.
    fromRoom<Leaf12>();
    cutLeaves();
    // The binoculars (from the toolbox): the blind and the view.
    hold(ItemIds::HOTEL_BINOCULARS);
    fromRoom<Washbasin12>();
    ASSERT_TRUE(tapIn("Washbasin12", "blind", 0.3));
    raiseBlind();
    useOn(ItemIds::HOTEL_BINOCULARS, "Blind12", "touch", true, [] { return !buttonsShown(); });
    // The binoculars' view is pushed some time after the use, like the tub's floor, so the test
    // waits for the layer and not for a fixed time.
    ASSERT_TRUE(waitFor([] { return top<BlindBinoculars12>() != nullptr; }, 2.0));
    seconds(2.0);
    back(0.5);
    back(0.5);
    // The goggles (from the bedside drawer): the tub's floor and the tooth paste.
    hold(ItemIds::GOGGLES);
    fromRoom<BathTab12>();
    diveAndTakeThePaste();
    // The paste for the man in the mirror.
    fromRoom<Washbasin12>();
    ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
    // The same centre spot that led to the glasses now leads to the man, since 2104 is complete
    // and the paste not yet used.
    ASSERT_NE(top<ToothBrush12>(), nullptr);
    // Here the item's used flag can end the wait, unlike with the goggles on the tub: the paste is
    // used up by this use itself.
    useOn(ItemIds::TOOTHPASTE, "ToothBrush12", "touch", true, [] { return used(ItemIds::TOOTHPASTE); });
    // The close-up leaves by itself once the brushing is over, so no back is pressed. The chair
    // shows the handset only after this.
    ASSERT_TRUE(waitFor([] { return top<ToothBrush12>() == nullptr; }, 4.0));
    seconds(2.0);
    // The handset beside the woman on the chair.
    fromRoom<Door12>();
    ASSERT_TRUE(tapIn("Door12", "touch", 0.3));
    take("Chair12", "item", ItemIds::HANDSET);
    ASSERT_TRUE(tapIn("Chair12", "touch", 0.3));
    ASSERT_NE(top<Parasol12>(), nullptr);

    for (int item : {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS,
                     ItemIds::HOTEL_SCISSORS, ItemIds::GOGGLES, ItemIds::TOOTHPASTE})
        EXPECT_TRUE(used(item)) << item;
    // These four leave the corner unused, as no step in it takes them, so they have to be still in
    // hand at the end.
    for (int item : {ItemIds::AIR_PUMP, ItemIds::TV_BOARD_KEY, ItemIds::HOTEL_BINOCULARS, ItemIds::HANDSET}) {
        EXPECT_TRUE(got(item)) << item;
        EXPECT_FALSE(used(item)) << item;
    }
    EXPECT_TRUE(complete(ConditionIds::GLASSES_PLACED));
    EXPECT_TRUE(complete(ConditionIds::BATHROBE_SHAKEN));
    EXPECT_EQ(itemOnDisk(ItemIds::HANDSET), "got not-used");
}

}  // namespace
}  // namespace hotelbath
