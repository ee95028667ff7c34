// Every hand-over of the bonus stage with the bar full (14 items, the one given among them): the
// given item is used up before the gift arrives, so the gift takes the freed slot, shows in the
// bar and no full-bar warning comes up.

#include <functional>

#include "../form/EveningFixture.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_town/IceCase22.h"
#include "chapters/evening_town/Monkey21.h"
#include "data/ItemIds.h"

namespace eveningform {
namespace {

class FullBarGiftsTest : public EveningTest {
protected:
    struct Gift {
        const char* layer;
        std::function<void()> open;
        int given;
        int received;
    };
    template <typename T>
    std::function<void()> opens() {
        return [this] { pushOver<T>(); };
    }
    // Thirteen items the stage does not use (the story's), so that the one given makes fourteen.
    void fillBarFor() {
        for (int item = 1001; ItemManager::getInstance()->getCurrentItemCount() < 13; ++item)
            if (!ProgressManager::isGot(item)) {
                ASSERT_TRUE(testsupport::holdItem(item)) << item;
            }
        seconds(0.1);
    }
};

TEST_F(FullBarGiftsTest, EachGiftTakesTheSlotOfTheItemGivenForIt) {
    const Gift gifts[] = {
        {"Monkey21", opens<Monkey21>(), 1149, 1116},
        {"WeddingMan29", opens<WeddingMan29>(), ItemIds::FLOWER, ItemIds::ICE_CONE},
        {"Diver28", opens<Diver28>(), ItemIds::GAS_CYLINDER, ItemIds::FIRE_EXTINGUISHER},
        {"BathTab28", opens<BathTab28>(), ItemIds::EVENING_FISHING_ROD, ItemIds::PORCUPINEFISH},
        {"IceCase22", opens<IceCase22>(), ItemIds::ICE_DISHER, ItemIds::ICE_DISHER_WITH_ICE},
        {"Bucket30", opens<Bucket30>(), ItemIds::EVENING_SCOOP, ItemIds::EVENING_TOOTHPASTE},
        {"Printer25", opens<Printer25>(), ItemIds::EVENING_EMPTY_PAPER, ItemIds::EVENING_MUSIC_NOTE},
    };
    for (const Gift& gift : gifts) {
        SCOPED_TRACE(gift.layer);
        restart();
        startEvening();
        gift.open();
        fillBarFor();
        hold(gift.given);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
        dragOnto(gift.given, gift.layer, "touch");
        seconds(8.0);
        closeItemView();
        EXPECT_TRUE(used(gift.given)) << "the item given is used up";
        EXPECT_TRUE(got(gift.received)) << "the gift is received";
        ItemListLayer* bar = game()->getItemListLayer();
        EXPECT_GE(bar->slotOf(gift.received), 0) << "the gift shows in the bar";
        EXPECT_LT(bar->slotOf(gift.given), 0);
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
        EXPECT_EQ(engine::Driver::find("GameScene/FrameLayer"), nullptr) << "no full-bar warning";
    }
}

}  // namespace
}  // namespace eveningform
