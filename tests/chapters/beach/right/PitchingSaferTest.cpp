// The pitching machine's 18.5 s pitch with the tennis ball, the pug's close-up shown between two
// fades; and the surfer's board: the glue with its rule of the last use, the piece that falls off
// without it and mends the board with it. Played from each close-up over the room.

#include "RightFixture.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/PitchingMachine18.h"
#include "chapters/beach/Safer18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
const char* const MACHINE = "PitchingMachine18";
const char* const SAFER = "Safer18";

class PitchingSaferTest : public RightTest {
protected:
    // Time since the item's use started; `at` advances the driver to that moment.
    double elapsed = 0.0;
    void at(double moment) {
        seconds(moment - elapsed);
        elapsed = moment;
    }
    void use(int item, const std::string& layer, bool drag) {
        useOn(item, layer, "touch", drag, [] { return !buttonsShown(); });
        elapsed = 0.05;
    }
    static std::vector<int> litLamps() {
        std::vector<int> lit;
        for (int n = 1; n <= 4; ++n)
            if (opacityIn(MACHINE, "obj_" + std::to_string(n)) > 250) lit.push_back(n);
        return lit;
    }
};

TEST_F(PitchingSaferTest, ThePitchCountsDownShootsAndShowsThePug) {
    openBeach<PitchingMachine18>({}, {ItemIds::TENNIS_BALL});
    EXPECT_FALSE(shownIn(MACHINE, "action"));
    use(ItemIds::TENNIS_BALL, MACHINE, true);
    EXPECT_FALSE(tapPath(pathIn(MACHINE, "touch"))) << "input is blocked for the pitch";
    const std::pair<double, std::vector<int>> lamps[] = {
        {1.2, {1}}, {2.7, {2}}, {4.2, {3}}, {5.7, {4}}, {7.2, {}}};
    for (const auto& [moment, lit] : lamps) {
        at(moment);
        EXPECT_EQ(litLamps(), lit) << "at " << moment << " s";
    }
    EXPECT_EQ(played(SM::BOMB), 0);
    at(8.1);
    EXPECT_TRUE(shownIn(MACHINE, "action")) << "the shot at 8 s";
    EXPECT_EQ(played(SM::BOMB), 1);
    at(9.1);
    EXPECT_FLOAT_EQ(nodeIn(MACHINE, "action")->getScale(), PitchingMachine18::SHOT_SCALE);
    at(11.4);
    EXPECT_TRUE(onTop(MACHINE));
    EXPECT_FALSE(used(ItemIds::TENNIS_BALL));
    at(11.6);
    EXPECT_TRUE(onTop("ParasolPug20")) << "the pug on the black screen at 11.5 s";
    EXPECT_TRUE(used(ItemIds::TENNIS_BALL));
    at(13.9);
    EXPECT_EQ(played(SM::PUG), 0);
    at(14.1);
    EXPECT_EQ(played(SM::PUG), 1);
    at(16.9);
    EXPECT_TRUE(onTop("ParasolPug20"));
    at(17.1);
    ASSERT_TRUE(onTop(MACHINE)) << "the pug's close-up leaves at 17 s";
    EXPECT_TRUE(litLamps().empty());
    EXPECT_TRUE(shownIn(MACHINE, "action"));
    EXPECT_FLOAT_EQ(nodeIn(MACHINE, "action")->getScale(), PitchingMachine18::SHOT_SCALE);
    at(18.4);
    EXPECT_FALSE(buttonsShown());
    at(18.6);
    EXPECT_TRUE(buttonsShown()) << "input and the buttons return at 18.5 s";
    // Opened again, the machine shows its scene file's state and has nothing to take.
    back(0.3);
    pushOver<PitchingMachine18>();
    EXPECT_FALSE(shownIn(MACHINE, "action"));
    EXPECT_TRUE(litLamps().empty());
    EXPECT_FALSE(top<PitchingMachine18>()->canMix());
    EXPECT_TRUE(faultLines().empty());
}

// The game ended during the pitch loses nothing: before the ball has left the bar (11.5 s) the
// next start finds it still held, read back from the disk, and the machine takes it again; after
// it, the ball is used and the pug's sheet gives up the camera.
TEST_F(PitchingSaferTest, APitchCutShortByTheGameEndingLosesNothing) {
    struct Case {
        const char* name;
        double endedAt;
        bool ballUsed;
    };
    const Case cases[] = {{"before the ball leaves the bar", 9.0, false}, {"after it", 13.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBeach<PitchingMachine18>({}, {ItemIds::TENNIS_BALL});
        use(ItemIds::TENNIS_BALL, MACHINE, true);
        at(c.endedAt);
        kill();
        EXPECT_TRUE(got(ItemIds::TENNIS_BALL));
        EXPECT_EQ(used(ItemIds::TENNIS_BALL), c.ballUsed) << "read back from the disk";
        if (!c.ballUsed) {
            openBeach<PitchingMachine18>({}, {});
            use(ItemIds::TENNIS_BALL, MACHINE, true);
            at(19.0);
            EXPECT_TRUE(used(ItemIds::TENNIS_BALL)) << "the pitch played again";
        } else {
            startBeach();
        }
        pushOver<ParasolPug20>();
        EXPECT_TRUE(takeable("ParasolPug20", "camera")) << "the camera can be taken";
        restart();
    }
}

TEST_F(PitchingSaferTest, ASecondDropDuringThePitchDoesNothing) {
    openBeach<PitchingMachine18>({}, {ItemIds::TENNIS_BALL});
    select(ItemIds::TENNIS_BALL);
    auto* machine = top<PitchingMachine18>();
    ASSERT_TRUE(machine->canMix());
    machine->mix();
    machine->mix();
    seconds(18.6);
    EXPECT_FLOAT_EQ(machine->step, 5.0f) << "five lamp steps, not ten";
    EXPECT_EQ(played(SM::BOMB), 1);
    EXPECT_EQ(played(SM::PUG), 1);
    EXPECT_TRUE(onTop(MACHINE));
}

TEST_F(PitchingSaferTest, ThePieceWithoutTheGlueFallsOffAndStaysInTheBar) {
    openBeach<Safer18>({}, {ItemIds::SURFBOARD_BROKEN});
    use(ItemIds::SURFBOARD_BROKEN, SAFER, true);
    at(1.05);
    EXPECT_GT(opacityIn(SAFER, "parts"), 0);
    at(2.45);
    EXPECT_FALSE(buttonsShown());
    at(2.6);
    engine::Node* parts = nodeIn(SAFER, "parts");
    EXPECT_FLOAT_EQ(parts->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(parts->getPositionY(), Safer18::PIECE_Y);
    EXPECT_EQ(parts->getOpacity(), 0);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(ProgressManager::isHeld(ItemIds::SURFBOARD_BROKEN));
    EXPECT_FALSE(complete(ConditionIds::SURFBOARD_GLUED));
    EXPECT_TRUE(onTop(SAFER));
}

// The glue leaves the bar at its last use only: when the heel and the rod are both made.
TEST_F(PitchingSaferTest, TheGlueLeavesTheBarOnlyAtItsLastUse) {
    struct Case {
        const char* name;
        std::vector<int> got;
        bool glueUsedUp;
    };
    const Case cases[] = {
        {"neither made", {}, false},
        {"only the heel", {ItemIds::HEEL}, false},
        {"only the rod", {ItemIds::BEACH_FISHING_ROD}, false},
        {"heel and rod", {ItemIds::HEEL, ItemIds::BEACH_FISHING_ROD}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> got = c.got;
        got.push_back(ItemIds::BEACH_BOND);
        openBeach<Safer18>({}, got);
        use(ItemIds::BEACH_BOND, SAFER, c.got.size() % 2 == 0);
        EXPECT_TRUE(complete(ConditionIds::SURFBOARD_GLUED));
        EXPECT_EQ(played(SM::INK), 1);
        at(1.1);
        EXPECT_EQ(opacityIn(SAFER, "bond"), 255);
        EXPECT_TRUE(buttonsShown()) << "blocked for 1 s";
        EXPECT_EQ(used(ItemIds::BEACH_BOND), c.glueUsedUp);
        if (!c.glueUsedUp) {
            select(ItemIds::BEACH_BOND);
            EXPECT_FALSE(top<Safer18>()->canMix()) << "the board is glued already";
        }
        restart();
    }
}

TEST_F(PitchingSaferTest, ThePieceOnTheGluedBoardMendsItAndTheSurferLeaves) {
    openBeach<Safer18>({{}, {ConditionIds::SURFBOARD_GLUED}}, {ItemIds::SURFBOARD_BROKEN});
    EXPECT_EQ(opacityIn(SAFER, "bond"), 255) << "glued from the start";
    use(ItemIds::SURFBOARD_BROKEN, SAFER, true);
    EXPECT_TRUE(used(ItemIds::SURFBOARD_BROKEN)) << "the piece leaves the bar at once";
    at(3.4);
    EXPECT_TRUE(onTop(SAFER));
    at(3.6);
    EXPECT_FALSE(onTop(SAFER)) << "popped on the black screen at 3.5 s";
    EXPECT_EQ(depth(), 1u);
    at(4.9);
    EXPECT_FALSE(buttonsShown());
    at(5.1);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(PitchingSaferTest, TheSurferRefusesOtherItemsAndDropsBeside) {
    openBeach<Safer18>({}, {ItemIds::TENNIS_BALL, ItemIds::SURFBOARD_BROKEN});
    ASSERT_TRUE(tapIn(SAFER, "touch", 0.2));
    select(ItemIds::TENNIS_BALL);
    EXPECT_FALSE(top<Safer18>()->canMix());
    dropItem({"beside", ItemIds::SURFBOARD_BROKEN, false}, SAFER, "touch", engine::Vec2(600, 300));
    seconds(1.0);
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(opacityIn(SAFER, "parts"), 0);
}

}  // namespace
}  // namespace righttest
