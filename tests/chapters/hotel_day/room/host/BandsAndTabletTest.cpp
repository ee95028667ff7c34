// The hotel by day as the host reports its screen: the room's and the opening's bands show the
// pack's pictures only on a tall screen (a band under 125) and only where the picture exists,
// else black (the room's and the opening's lower band widened 2.3 times); on a tablet the balcony
// and the clock lift their front view to 742.5.

#include "../../HotelDayFixture.h"
#include "chapters/hotel_day/Balcony10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "engine/ui/ImageView.h"
#include "support/HostScreen.h"

namespace hoteldaytest {
namespace {

// Builds the day's layers under a made-up host screen and reads back what their bands and front
// views look like. Each case runs the same order: restart(), the Java VM, the host's report of
// band and tablet flag, the picture files if wanted, and last startDay(), so the layers are built
// with all of it in place. The bands are then found by name inside a layer's views.
class BandsAndTabletTest : public testsupport::OnHostScreen<HotelDayTest> {
protected:
    // Writes two numbered files for each of the four walls, eight in all. The "no pictures" case
    // runs after one that wrote them and still expects black bands, so it counts on restart() to
    // drop the files.
    void packPictures() {
        for (const char* view : {"View9", "View10", "View11", "View12"}) {
            writableFile(std::string("texture/") + view + " 3.png");
            writableFile(std::string("texture/") + view + " 4.png");
        }
    }
    // The cast gives null both for a missing child and for one that is no image view; views.at()
    // throws if the layer has no such view.
    static engine::ui::ImageView* bar(ObjectLayer* layer, int view, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(layer->views.at(static_cast<size_t>(view))->getChildByName(name));
    }
    // A null image counts as not pictured. The fragment may stand anywhere in the path, so a
    // directory in front of it does not matter.
    static bool pictured(engine::ui::ImageView* image) {
        return image && image->getRenderFile().find("texture/View") != std::string::npos;
    }
};

TEST_F(BandsAndTabletTest, ABandOf125OrMoreNeverLoadsThePicturesATallScreenLoadsThoseThatExist) {
    struct Case {
        const char* name;
        float band;
        bool pictures;
        bool shown;
    };
    // 124 and 125 stand on either side of the limit: with the same files unpacked, 124 shows them
    // and 125 stays black, so the limit itself already counts as too wide.
    for (const Case& c : {Case{"tall, pictures unpacked", 124.0f, true, true}, Case{"tall, no pictures", 124.0f, false, false},
                          Case{"band 125, pictures unpacked", 125.0f, true, false},
                          Case{"band 200, pictures unpacked", 200.0f, true, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        engine::JniBridge::setJavaVM(hostVm());
        host(c.band, false);
        if (c.pictures) packPictures();
        startDay({}, false);
        ASSERT_NE(dayRoom(), nullptr);
        for (int wall = 0; wall < 4; ++wall) {
            for (const char* name : {"object_top", "object_bottom"}) {
                SCOPED_TRACE(wallName(wall) + "/" + name);
                engine::ui::ImageView* image = bar(dayRoom(), wall, name);
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(pictured(image), c.shown);
                if (!c.shown) {
                    EXPECT_EQ(image->getColor(), engine::Color3B::BLACK);
                    EXPECT_FLOAT_EQ(image->getScaleX(), 2.3f);
                }
            }
        }
        Opening3* opening = top<Opening3>();
        ASSERT_NE(opening, nullptr);
        engine::ui::ImageView* topBar = bar(opening, 0, "obj_top");
        engine::ui::ImageView* bottomBar = bar(opening, 0, "object_bottom");
        EXPECT_EQ(pictured(topBar), c.shown);
        EXPECT_EQ(pictured(bottomBar), c.shown);
        if (!c.shown) {
            EXPECT_FLOAT_EQ(topBar->getScaleX(), 1.0f) << "the opening's top band keeps its width";
            EXPECT_FLOAT_EQ(bottomBar->getScaleX(), 2.3f);
        }
    }
}

TEST_F(BandsAndTabletTest, OnATabletTheBalconyAndTheClockLiftTheirFrontView) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        restart();
        engine::JniBridge::setJavaVM(hostVm());
        // The band is 0 in both rounds, so the tablet flag alone makes the difference.
        host(0.0f, tablet);
        startDay();
        // Both layers are pushed before the loop body first runs, so the balcony is measured while
        // it lies under the clock. The casts give the list one element type.
        for (ObjectLayer* layer : {static_cast<ObjectLayer*>(pushOver<Balcony10>()), static_cast<ObjectLayer*>(pushOver<ClockView10>())}) {
            ASSERT_NE(layer, nullptr);
            EXPECT_FLOAT_EQ(layer->views.at(0)->getPositionY(), tablet ? 742.5f : 368.0f);
        }
    }
}

}  // namespace
}  // namespace hoteldaytest
