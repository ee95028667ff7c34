// The magician takes the chicken and the stick in either order and gives the fried chicken; the
// tuk-tuk gives the effector and opens its lock.

#include "View1Fixture.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/TuktukInput1.h"
#include "data/ItemIds.h"

namespace view1test {
namespace {

using MagicianTest = View1Test;

// Plays the magician and tuk-tuk close-ups through real drags and taps, then reads the progress
// records and the widgets at chosen times. An item has to be in the bar before it can be dragged,
// and the waits put the checks on either side of each animation step. Cases within one test are
// separated by restart(), because the expected counts and the untouched second item hold only from
// a fresh state.
struct Order {
    int first;
    int second;
};

TEST_F(MagicianTest, EitherOrderPerformsTheTrickOnce) {
    for (const Order& order : {Order{ItemIds::CHICKEN, ItemIds::STICK}, Order{ItemIds::STICK, ItemIds::CHICKEN}}) {
        SCOPED_TRACE(order.first);
        restart();
        Magician1* magician = push<Magician1>();
        ASSERT_TRUE(testsupport::holdItem(order.first));
        ASSERT_TRUE(testsupport::holdItem(order.second));
        seconds(0.5);
        ASSERT_TRUE(drop(order.first, magician->touchWidget));
        seconds(1.1);
        EXPECT_TRUE(used(order.first));
        EXPECT_FALSE(used(order.second));
        // The chicken is drawn by bird and the stick by stick; the chicken widget is the result of
        // the trick, not the item placed.
        engine::ui::Widget* firstPicture = order.first == ItemIds::CHICKEN ? magician->bird : magician->stick;
        EXPECT_EQ(firstPicture->getOpacity(), 255);

        ASSERT_TRUE(drop(order.second, magician->touchWidget));
        // The trick is sampled twice: at 2.2 s the result is on show but not yet given, and at 4.4
        // s it is hidden and in the player's hands.
        seconds(2.2);
        EXPECT_TRUE(magician->chicken->isVisible());
        EXPECT_EQ(played(SoundManager::fileName::MAGIC), 1);
        EXPECT_FALSE(got(ItemIds::FRIED_CHICKEN));
        seconds(2.2);
        EXPECT_FALSE(magician->chicken->isVisible());
        EXPECT_TRUE(got(ItemIds::FRIED_CHICKEN));
        EXPECT_TRUE(used(order.second));
    }
}

TEST_F(MagicianTest, ReopeningShowsWhatWasPlaced) {
    struct Case {
        playtest::Progress progress;
        int bird;
        int stick;
        bool friedChickenGot = false;
    };
    // Each row gives the used items and the opacities a rebuilt close-up must have. With both
    // items used the bird is gone but the stick stays, hence 0 and 255 in the last row.
    const Case cases[] = {
        {{}, 0, 0},
        {{{ItemIds::CHICKEN}, {}}, 255, 0},
        {{{ItemIds::STICK}, {}}, 0, 255},
        {{{ItemIds::CHICKEN, ItemIds::STICK}, {}}, 0, 255, true},
    };
    for (const Case& c : cases) {
        restart();
        Magician1* magician =
            c.friedChickenGot ? push<Magician1>(c.progress, {ItemIds::FRIED_CHICKEN}) : push<Magician1>(c.progress);
        EXPECT_EQ(magician->bird->getOpacity(), c.bird);
        EXPECT_EQ(magician->stick->getOpacity(), c.stick);
        EXPECT_FALSE(magician->chicken->isVisible());
        EXPECT_FALSE(magician->particle->isActive());
    }
}

TEST_F(MagicianTest, OtherItemsDoNothing) {
    Magician1* magician = push<Magician1>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::KNIFE));
    seconds(0.5);
    ASSERT_TRUE(drop(1027, magician->touchWidget));
    // Five seconds outlasts the 4.4 s of the full trick, so a wrongly accepted item would show by
    // now.
    seconds(5.0);
    EXPECT_FALSE(used(ItemIds::KNIFE));
    EXPECT_EQ(magician->bird->getOpacity(), 0);
    EXPECT_EQ(magician->stick->getOpacity(), 0);
    EXPECT_FALSE(got(ItemIds::FRIED_CHICKEN));
}

TEST_F(MagicianTest, TuktukGivesTheEffectorAndOpensItsLock) {
    Tuktuk1* tuktuk = push<Tuktuk1>();
    ASSERT_TRUE(tapOn(tuktuk->touchWidget));
    seconds(0.5);
    EXPECT_NE(top<TuktukInput1>(), nullptr);

    restart();
    tuktuk = push<Tuktuk1>();
    ASSERT_TRUE(tuktuk->effector->isVisible());
    ASSERT_TRUE(tapOn(tuktuk->effector));
    seconds(1.5);
    EXPECT_TRUE(got(ItemIds::EFFECTOR));

    restart();
    // The effector is obtained before the close-up is created, so this checks how it is first
    // drawn rather than a change while it is open.
    tuktuk = push<Tuktuk1>({}, {ItemIds::EFFECTOR});
    EXPECT_FALSE(tuktuk->effector->isVisible());
}

}  // namespace
}  // namespace view1test
