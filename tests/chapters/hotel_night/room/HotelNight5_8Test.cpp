// The hotel room at night: which close-up each spot of each wall opens when tapped where a player
// taps it (the bath tub by its water, the fireplace and the pug alike), the pictures it redraws
// from progress, and its letterbox bars.

#include <functional>

#include "../HotelNightFixture.h"
#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/Door7.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/GameMachine6.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/Washbasin8.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"

namespace hotelnight {
namespace {

// A free function without arguments, so each close-up type can stand in a table as a plain check.
// It finds the scene through SceneManager and not through the fixture.
template <typename T>
bool onTop() {
    auto* scene = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    // False when the main layer is not the play scene or when another type of layer is on top. The
    // cast also accepts types derived from T.
    return scene && dynamic_cast<T*>(scene->getCurrentObjectLayer());
}

using RoomTest = HotelNightTest;

TEST_F(RoomTest, EverySpotOnEveryWallOpensItsCloseUp) {
    struct Case {
        int wall;
        const char* spot;
        std::function<bool()> opened;
        const char* closeUp;
    };
    // The wall is part of the key: "door" opens Door6 on the right wall and Door7 on the left. The
    // fireplace and the pug share one close-up.
    const Case cases[] = {
        {FRONT, "tv", onTop<TvBoard5>, "TvBoard5"},
        {RIGHT, "bed", onTop<Bed6>, "Bed6"},
        {RIGHT, "game", onTop<GameMachine6>, "GameMachine6"},
        {RIGHT, "door", onTop<Door6>, "Door6"},
        {BACK, "bathTab", onTop<Faucet8>, "Faucet8"},
        {BACK, "washbasin", onTop<Washbasin8>, "Washbasin8"},
        {LEFT, "door", onTop<Door7>, "Door7"},
        {LEFT, "fireplace", onTop<FireplaceView7>, "FireplaceView7"},
        {LEFT, "pug", onTop<FireplaceView7>, "FireplaceView7"},
    };
    // Started once for the whole table, so every spot is tried on the same room, after the visits
    // before it.
    startHotel();
    for (const Case& c : cases) {
        SCOPED_TRACE(wallName(c.wall) + "/" + c.spot);
        ASSERT_TRUE(tapWall(c.wall, c.spot, 0.2));
        EXPECT_TRUE(c.opened()) << c.closeUp;
        // The room and one close-up: a tap that pushed two layers would fail here even with the
        // right one on top.
        EXPECT_EQ(depth(), 2u);
        back();
        // Compares with the very same room object, and stops the test because the next tap needs
        // the room on top.
        ASSERT_EQ(top<HotelNight5_8>(), room());
    }
}

// The same spot leads to two close-ups. Which one depends on the corkscrew having been used, and
// the room takes that in when it is drawn again.
TEST_F(RoomTest, TheBathTubOpensTheFaucetUntilItsWaterShowsAfterTheNextDrawing) {
    startHotel();
    hold(ItemIds::HOTEL_CORKSCREW);
    ASSERT_TRUE(tapWall(BACK, "bathTab", 0.2));
    ASSERT_NE(top<Faucet8>(), nullptr);
    // The corkscrew used in the faucet close-up: the room below is not redrawn yet.
    ItemManager::getInstance()->removeItem(ItemIds::HOTEL_CORKSCREW);
    EXPECT_FALSE(shownOnWall(BACK, "water"));
    // Closing the close-up is what redraws the room, and only then does the water appear.
    back();
    EXPECT_TRUE(shownOnWall(BACK, "water"));
    ASSERT_TRUE(tapWall(BACK, "bathTab", 0.2));
    EXPECT_NE(top<BathTab8>(), nullptr);
    // The faucet must be gone altogether, not just covered by the tub.
    EXPECT_EQ(top<Faucet8>(), nullptr);
}

TEST_F(RoomTest, PicturesFollowProgress) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        // Filled by position in each row, in the order in which they are checked below. "balcony
        // open" starts with false, true: the shut door is hidden and the open one shown, while the
        // rest stays as at the chapter's start.
        bool close, open, remocon, fire, water, phone, tvOn, minigame;
    };
    // The rows separate causes that usually come together. The remote's picture goes with picking
    // it up, the game on the screen needs the remote used and the drawing unsolved, and the lit
    // television needs only the drawing solved, even with the remote never used.
    const Case cases[] = {
        {"the chapter's start", {}, {}, true, false, true, true, false, true, false, false},
        {"remote picked up", {}, {ItemIds::REMOCON}, true, false, false, true, false, true, false, false},
        {"remote used, drawing not solved", {{ItemIds::REMOCON}, {}}, {ItemIds::REMOCON}, true, false, false, true,
         false, true, false, true},
        {"drawing solved", {{ItemIds::REMOCON}, {ConditionIds::LINE_DRAWING_SOLVED}}, {ItemIds::REMOCON}, true, false,
         false, true, false, true, true, false},
        {"drawing solved, remote never used", {{}, {ConditionIds::LINE_DRAWING_SOLVED}}, {}, true, false, true, true,
         false, true, true, false},
        {"balcony open", {{}, {ConditionIds::BALCONY_DOOR_OPENED}}, {}, false, true, true, true, false, true, false,
         false},
        {"fire put out", {{ItemIds::CUP_OF_WATER}, {}}, {ItemIds::CUP_OF_WATER}, true, false, true, false, false, true,
         false, false},
        {"bath filled", {{ItemIds::HOTEL_CORKSCREW}, {}}, {ItemIds::HOTEL_CORKSCREW}, true, false, true, true, true,
         true, false, false},
        {"phone fished out", {}, {ItemIds::SMART_PHONE}, true, false, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Picked up before the room starts, because the room draws its pictures from the progress
        // it finds then.
        for (int item : c.got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startHotel(c.progress);
        ASSERT_NE(room(), nullptr);
        EXPECT_EQ(shownOnWall(RIGHT, "close"), c.close);
        EXPECT_EQ(shownOnWall(RIGHT, "open"), c.open);
        EXPECT_EQ(shownOnWall(LEFT, "remocon"), c.remocon);
        EXPECT_EQ(shownOnWall(LEFT, "fire"), c.fire);
        EXPECT_EQ(shownOnWall(BACK, "water"), c.water);
        EXPECT_EQ(shownOnWall(LEFT, "phone"), c.phone);
        EXPECT_EQ(shownOnWall(FRONT, "tv_on"), c.tvOn);
        EXPECT_EQ(shownOnWall(FRONT, "minigame"), c.minigame);
    }
}

TEST_F(RoomTest, PicturesAreRedrawnWhenACloseUpIsClosed) {
    startHotel();
    ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
    ASSERT_NE(top<Door6>(), nullptr);
    // Completed behind the open close-up, without any tap in it, so the change of pictures can
    // only come from the room's redraw on the way back.
    ProgressManager::getInstance()->complateCondition(ConditionIds::BALCONY_DOOR_OPENED);
    back();
    EXPECT_FALSE(shownOnWall(RIGHT, "close"));
    EXPECT_TRUE(shownOnWall(RIGHT, "open"));
}

TEST_F(RoomTest, BarsShowThePackPicturesOnATallScreenElseBlackAndWide) {
    // Only these two pictures are supplied, and before the room starts, so the other bars have to
    // fall back to black.
    writableFile("texture/View5 3.png");
    writableFile("texture/View7 4.png");
    startHotel();
    // Gives null when the wall has no child of that name or the child is not an image view.
    auto bar = [](int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(room()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    };
    // The host reports no band: a tall screen.
    for (auto [wall, name, picture] :
         {std::tuple{FRONT, "object_top", "texture/View5 3.png"}, std::tuple{LEFT, "object_bottom", "texture/View7 4.png"}}) {
        SCOPED_TRACE(picture);
        ASSERT_NE(bar(wall, name), nullptr);
        // Looks for the name inside the path, since the file drawn may carry a folder in front of
        // it.
        EXPECT_NE(bar(wall, name)->getRenderFile().find(picture), std::string::npos);
        EXPECT_FLOAT_EQ(bar(wall, name)->getScaleX(), 1.0f);
    }
    // One bar on each wall without a supplied picture, including the opposite bars of the two
    // walls that have one.
    for (auto [wall, name] : {std::pair{FRONT, "object_bottom"}, std::pair{RIGHT, "object_top"},
                              std::pair{BACK, "object_bottom"}, std::pair{LEFT, "object_top"}}) {
        SCOPED_TRACE(wallName(wall) + "/" + name);
        EXPECT_EQ(bar(wall, name)->getColor(), engine::Color3B::BLACK);
        // A plain bar is stretched to 2.3 times its width, whereas one with a picture keeps its
        // scale of 1.
        EXPECT_FLOAT_EQ(bar(wall, name)->getScaleX(), 2.3f);
    }
}

TEST_F(RoomTest, NoItemIsUsedOnTheRoomAndItTurnsWithBothArrows) {
    startHotel();
    EXPECT_FALSE(room()->canMix());
    EXPECT_TRUE(game()->leftButton->isVisible());
    EXPECT_TRUE(game()->rightButton->isVisible());
    EXPECT_FALSE(game()->backButton->isVisible());
    // The front comes last, so it too is reached by turning from another wall.
    for (int wall : {LEFT, BACK, RIGHT, FRONT}) {
        face(wall);
        // The wall constants serve as indices into the views, and exactly the faced one may be
        // visible: the other three are checked as hidden on each turn.
        for (int other = 0; other < 4; ++other) EXPECT_EQ(room()->views.at(static_cast<size_t>(other))->isVisible(), other == wall);
    }
}

}  // namespace
}  // namespace hotelnight
