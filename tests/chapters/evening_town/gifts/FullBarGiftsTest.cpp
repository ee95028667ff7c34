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
        {"WeddingMan29", opens<WeddingMan29>(), WeddingMan29::FLOWER, WeddingMan29::ICE_CONE},
        {"Diver28", opens<Diver28>(), Diver28::BONBE, Diver28::FIRE_EXTINGUISHER},
        {"BathTab28", opens<BathTab28>(), BathTab28::FISHING_ROD, BathTab28::PORCUPINEFISH},
        {"IceCase22", opens<IceCase22>(), IceCase22::ICE_DISH, IceCase22::ICE_DISH_FILLED},
        {"Bucket30", opens<Bucket30>(), Bucket30::SCOOP, Bucket30::CONTENT},
        {"Printer25", opens<Printer25>(), Printer25::PAPER_EMPTY, Printer25::MUSIC_SHEET},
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
