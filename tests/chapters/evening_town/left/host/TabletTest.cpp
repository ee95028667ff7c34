// The vending machine's pocket as the host reports a tablet: its "white" sits 20 points lower
// than the scene file places it; a phone keeps the file's place. The drink shows the same way.

#include "../LeftFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/VendingMachinePocket23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/HostScreen.h"

namespace eveningleft {
namespace {

class TabletTest : public testsupport::OnHostScreen<LeftTest> {
protected:
    float whiteY() {
        pushOver<VendingMachinePocket23>();
        engine::Node* white = nodeIn("VendingMachinePocket23", "white");
        EXPECT_NE(white, nullptr);
        EXPECT_TRUE(shownIn("VendingMachinePocket23", "item")) << "the drink waits";
        return white ? white->getPositionY() : -1.0f;
    }
};

TEST_F(TabletTest, ATabletLowersThePocketsWhiteBy20Points) {
    const playtest::Progress bought = {{ItemIds::EVENING_MONEY}, {ConditionIds::EVENING_BUS_LEFT}};
    host(0.0f, false);
    startEvening(bought, {ItemIds::EVENING_MONEY});
    const float phone = whiteY();
    restart();
    host(0.0f, true);
    startEvening(bought, {ItemIds::EVENING_MONEY});
    const float tablet = whiteY();
    EXPECT_FLOAT_EQ(tablet, phone - VendingMachinePocket23::TABLET_WHITE_DROP);
    EXPECT_FLOAT_EQ(phone, 300.0f) << "the scene file's place";
}

}  // namespace
}  // namespace eveningleft
