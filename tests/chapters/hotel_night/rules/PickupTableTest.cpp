// Every one-time pick-up of the hotel room at night: the close-up that holds it, the room's spot and
// the close-up spot that lead there, and the step that could hide them. No step inside the room
// hides a holder or its spots: the only one that leaves them behind is the chapter's end (the
// door opened from the unlocked phone), and that needs the phone, which needs the rest. The table
// is checked by play: with every other pick-up of the room taken and used and every lock solved,
// each holder is still reached from the room through its spots, and still shows its item.

#include <string>
#include <vector>

#include "../HotelNightFixture.h"

namespace {

struct Pickup {
    int item;
    const char* holder;
    // The room's wall and spot, then the spot of the close-up it opens (empty: the room's spot
    // opens the holder itself) and the close-up's name.
    int wall;
    const char* roomSpot;
    const char* parent;
    const char* spot;
    // The item's widget in the holder.
    const char* widget;
    const char* sealing;
    const char* reason;
};

constexpr const char* END = "the chapter's end: the door opened from the unlocked phone (2110)";

const std::vector<Pickup>& pickups() {
    static const std::vector<Pickup> TABLE = {
        {1034, "Pug7", 3, "pug", "FireplaceView7", "pug", "remocon", END,
         "the phone unlocks only after the television's game (2011), which the remote starts"},
        {1035, "TvBoardLeft5", 0, "tv", "TvBoard5", "left", "", END,
         "the remote works only with both batteries in it (2129)"},
        {1036, "WashbasinLeft8", 2, "washbasin", "Washbasin8", "left", "item", END,
         "the remote works only with both batteries in it (2129)"},
        {1037, "BedDrawerRight6", 1, "bed", "Bed6", "right", "", END,
         "the phone is fished with the net that the cup of water, filled from this cup, frees"},
        {1038, "BathTab8", 2, "bathTab", "", "", "", END,
         "the fire that hides the net goes out only with this water"},
        {1040, "SuitcaseMan7", 3, "door", "Door7", "touch", "", END,
         "the tub fills only once this corkscrew has pulled the faucet's cork"},
        {1042, "Fireplace7", 3, "fireplace", "FireplaceView7", "fireplace", "item", END,
         "the phone is fished from the aquarium with this net"},
        {1043, "Aquarium7", 3, "fireplace", "FireplaceView7", "aquarium", "", END, "the door opens from the phone itself"},
    };
    return TABLE;
}

// Every pick-up of the room taken and used, every lock solved, the television's game won.
const std::vector<int> TAKEN = {1034, 1035, 1036, 1037, 1038, 1040, 1042, 1043};
const std::vector<int> SOLVED = {2011, 2030, 2032, 2129};

using PickupTableTest = hotelnight::HotelNightTest;

TEST_F(PickupTableTest, EveryHolderIsStillReachedWithEverythingElseDone) {
    for (const Pickup& p : pickups()) {
        SCOPED_TRACE(p.holder);
        EXPECT_STREQ(p.sealing, END);
        restart();
        playtest::Progress late{{}, SOLVED};
        for (int item : TAKEN) {
            if (item == p.item) continue;
            ItemManager::getInstance()->getItem(item)->obtainItem();
            late.used.push_back(item);
        }
        startHotel(late);
        ASSERT_TRUE(tapWall(p.wall, p.roomSpot, 0.5));
        if (p.parent[0] != '\0') {
            ASSERT_TRUE(namedOnTop(p.parent));
            ASSERT_TRUE(tapPath(std::string("GameScene/layer/") + p.parent + "/front/" + p.spot));
            seconds(0.5);
        }
        EXPECT_TRUE(namedOnTop(p.holder));
        if (p.widget[0] != '\0') {
            engine::Node* item = node(std::string("GameScene/layer/") + p.holder + "/front/" + p.widget);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isVisible()) << "the item still lies there";
            EXPECT_GT(item->getOpacity(), 0);
        }
    }
}

}  // namespace
