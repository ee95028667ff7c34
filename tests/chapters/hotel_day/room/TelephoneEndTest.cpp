// The chapter's end at the telephone on the left wall's table: refused drops, then the telephone
// (item 1061) dragged onto it as a player does, the 21 s sequence with every touch swallowed, and
// the new play scene in the day town with its opening on top, the log clean and the hand-over on
// the disk. Leaving the game mid-sequence goes straight to the day town.

#include "../HotelDayFixture.h"
#include "app/AdManager.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/hotel_day/Telephone11.h"
#include "chapters/hotel_day/TelephoneView11.h"
#include "data/ItemIds.h"
#include "framework/ChapterEscape.h"

namespace hoteldaytest {
namespace {

constexpr const char* VIEW = "TelephoneView11";

class TelephoneEndTest : public HotelDayTest {
protected:
    void openTelephone() {
        startDay({}, true, {ItemIds::HANDSET});
        ASSERT_TRUE(tapWall(LEFT, "table", 0.2));
        ASSERT_NE(top<TelephoneView11>(), nullptr);
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

TEST_F(TelephoneEndTest, OtherItemsAndDropsBesideTheTelephoneDoNothing) {
    openTelephone();
    const Drop drops[] = {{"another item on it", 1058, true}, {"the telephone beside it", ItemIds::HANDSET, false}};
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        dropItem(d, VIEW, "touch", engine::Vec2(60, 320));
        seconds(1.0);
        EXPECT_FALSE(used(ItemIds::HANDSET));
        EXPECT_EQ(played(SoundManager::fileName::GREATE), 0);
        EXPECT_NE(top<TelephoneView11>(), nullptr);
    }
    // A tap with nothing selected does nothing either.
    ItemManager::getInstance()->resetCurrentItemType();
    ASSERT_TRUE(tapIn(VIEW, "touch", 1.0));
    EXPECT_FALSE(used(ItemIds::HANDSET));
}

TEST_F(TelephoneEndTest, TheTelephoneEndsTheChapterIntoTheDayTownWithItsOpening) {
    openTelephone();
    GameScene* hotel = game();
    engine::Log::clear();
    useOn(ItemIds::HANDSET, VIEW, "touch", true, [] { return used(ItemIds::HANDSET); });
    // 0.05 s in: used and saved, the header and footer gone, every touch swallowed.
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(tapPath("GameScene/layer/TelephoneView11/front/touch"));
    seconds(1.0);
    EXPECT_EQ(opacityIn(VIEW, "empty"), 0) << "faded out in the first second";
    EXPECT_EQ(opacityIn(VIEW, "broken"), 255);
    seconds(2.0);  // 3.05 s
    EXPECT_EQ(opacityIn(VIEW, "broken"), 0);
    EXPECT_EQ(top<Telephone11>(), nullptr);
    seconds(2.5);  // 5.55 s: pushed under the black fade, over the telephone
    Telephone11* phone = top<Telephone11>();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(depth(), 3u);
    EXPECT_FALSE(phone->open->isVisible());
    EXPECT_FALSE(phone->label->isVisible());
    seconds(3.0);  // 8.55 s: the bell and the shake began 3 s after the push
    EXPECT_EQ(played(SoundManager::fileName::BELL), 0);
    seconds(2.65);  // 11.2 s: ten rings (each step of the chain may start a frame late)
    EXPECT_EQ(played(SoundManager::fileName::BELL), 10);
    EXPECT_NEAR(phone->views.at(0)->getPositionX(), 0.0f, 0.01f) << "the shake ends where it began";
    seconds(1.2);  // 12.4 s
    EXPECT_FALSE(phone->open->isVisible());
    seconds(0.3);  // 12.7 s
    EXPECT_TRUE(phone->open->isVisible());
    EXPECT_TRUE(phone->label->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "still blocked";
    seconds(2.5);  // 15.2 s: the escape
    EXPECT_FALSE(phone->label->isVisible());
    seconds(4.1);  // 19.3 s
    engine::Node* overlay = engine::Driver::find(std::string("GameScene/") + ChapterEscape::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), 255);
    EXPECT_NEAR(phone->views.at(0)->getScale(), Telephone11::ZOOM_SCALE, 0.01);
    EXPECT_FALSE(AdManager::getInstance()->getFlg());
    seconds(1.4);  // 20.7 s
    EXPECT_TRUE(AdManager::getInstance()->getFlg());
    EXPECT_EQ(game(), hotel);
    seconds(3.0);  // 23.7 s: the new scene after its 2 s white fade
    GameScene* town = game();
    ASSERT_NE(town, nullptr);
    EXPECT_NE(town, hotel);
    ASSERT_FALSE(town->getObjectLayers().empty());
    EXPECT_NE(dynamic_cast<KarsunDaytime13_16*>(town->getObjectLayers().at(0)), nullptr) << "the day town";
    EXPECT_NE(top<Opening4>(), nullptr) << "its opening on top";
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(10.0);
    EXPECT_EQ(game(), town) << "the scene changes once";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
    EXPECT_EQ(saved("Item.csv", ItemIds::HANDSET, "isUse"), "1");
}

TEST_F(TelephoneEndTest, LeavingTheGameMidSequenceGoesStraightToTheDayTown) {
    openTelephone();
    useOn(ItemIds::HANDSET, VIEW, "touch", false, [] { return used(ItemIds::HANDSET); });
    seconds(8.0);
    ASSERT_NE(top<Telephone11>(), nullptr);
    kill();
    startDay({}, true);
    ASSERT_NE(game(), nullptr);
    ASSERT_FALSE(game()->getObjectLayers().empty());
    EXPECT_NE(dynamic_cast<KarsunDaytime13_16*>(game()->getObjectLayers().at(0)), nullptr);
    EXPECT_NE(top<Opening4>(), nullptr);
}

}  // namespace
}  // namespace hoteldaytest
