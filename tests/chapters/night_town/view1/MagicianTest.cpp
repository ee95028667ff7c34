// The magician takes the chicken and the stick in either order and gives the fried chicken; the
// tuk-tuk gives the effector and opens its lock.

#include "View1Fixture.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/TuktukInput1.h"

namespace view1test {
namespace {

using MagicianTest = View1Test;

struct Order {
    int first;
    int second;
};

TEST_F(MagicianTest, EitherOrderPerformsTheTrickOnce) {
    for (const Order& order : {Order{Magician1::CHICKEN, Magician1::STICK}, Order{Magician1::STICK, Magician1::CHICKEN}}) {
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
        engine::ui::Widget* firstPicture = order.first == Magician1::CHICKEN ? magician->bird : magician->stick;
        EXPECT_EQ(firstPicture->getOpacity(), 255);

        ASSERT_TRUE(drop(order.second, magician->touchWidget));
        seconds(2.2);
        EXPECT_TRUE(magician->chicken->isVisible());
        EXPECT_EQ(played(SoundManager::fileName::MAGIC), 1);
        EXPECT_FALSE(got(Magician1::FRIED_CHICKEN));
        seconds(2.2);
        EXPECT_FALSE(magician->chicken->isVisible());
        EXPECT_TRUE(got(Magician1::FRIED_CHICKEN));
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
    const Case cases[] = {
        {{}, 0, 0},
        {{{Magician1::CHICKEN}, {}}, 255, 0},
        {{{Magician1::STICK}, {}}, 0, 255},
        {{{Magician1::CHICKEN, Magician1::STICK}, {}}, 0, 255, true},
    };
    for (const Case& c : cases) {
        restart();
        Magician1* magician = c.friedChickenGot ? push<Magician1>(c.progress, {Magician1::FRIED_CHICKEN}) : push<Magician1>(c.progress);
        EXPECT_EQ(magician->bird->getOpacity(), c.bird);
        EXPECT_EQ(magician->stick->getOpacity(), c.stick);
        EXPECT_FALSE(magician->chicken->isVisible());
        EXPECT_FALSE(magician->particle->isActive());
    }
}

TEST_F(MagicianTest, OtherItemsDoNothing) {
    Magician1* magician = push<Magician1>();
    ASSERT_TRUE(testsupport::holdItem(1027));
    seconds(0.5);
    ASSERT_TRUE(drop(1027, magician->touchWidget));
    seconds(5.0);
    EXPECT_FALSE(used(1027));
    EXPECT_EQ(magician->bird->getOpacity(), 0);
    EXPECT_EQ(magician->stick->getOpacity(), 0);
    EXPECT_FALSE(got(Magician1::FRIED_CHICKEN));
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
    EXPECT_TRUE(got(Tuktuk1::EFFECTOR));

    restart();
    tuktuk = push<Tuktuk1>({}, {Tuktuk1::EFFECTOR});
    EXPECT_FALSE(tuktuk->effector->isVisible());
}

}  // namespace
}  // namespace view1test
