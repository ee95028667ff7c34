// The bonus stage's close-up form on small close-ups of its own: the plain container (shut in
// every new close-up, its item shown only while not got, its sound and volume), a pick-up in
// sight whether the lid is open or not, a close-up that closes itself only while it is on top,
// a pick-up with a full bar, and a scene file without a node the class needs.

#include <string>

#include "EveningFixture.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "framework/EveningCloseUp.h"

namespace eveningform {
namespace {

// Builds small scene files as text and opens three close-ups of its own on them, to check the
// container, pick-up and self-closing behaviour of EveningCloseUp. The string helpers put the JSON
// together, and the fixture saves it to the writable folder before a test begins. That folder must
// be put on the search path before a close-up is pushed, which openOwn does and two tests do
// themselves. The file written, the class's LAYER_NAME and the layer name used in the taps have to
// agree. The last test writes incomplete files over the good ones and expects creation to fail.
std::string band(const char* name, double y) {
    return std::string(R"({"type": "ImageView", "name": ")") + name + R"(", "position": [320, )" +
           std::to_string(y) + R"(], "size": [640, 125]})";
}
// A close-up's scene file: the bands and the nodes given, as direct children of "front".
std::string closeUpFile(const std::string& name, const std::string& nodes) {
    // The bands lie just outside the 736-high front: with centre anchors the top one starts at
    // 798.5 - 62.5 = 736 and the bottom one ends at -62.5 + 62.5 = 0. The nodes follow a comma, so
    // the text passed in must hold at least one node. Their order is the order in which they are
    // stacked, later ones on top.
    return R"({"type": "Layer", "name": ")" + name +
           R"(", "size": [640, 736], "children": [{"type": "Widget", "name": "front", "size": [640, 736], "children": [)" +
           band("obj_top", 798.5) + ", " + band("object_bottom", -62.5) + ", " + nodes + "]}]}";
}
// Starts hidden, with the same place and size as "touch", so that opening can swap one for the
// other.
const std::string OPEN = R"({"type": "ImageView", "name": "open", "position": [320, 340], "size": [440, 320], "visible": false})";
const std::string TOUCH =
    R"({"type": "ImageView", "name": "touch", "position": [320, 340], "size": [440, 320], "touchEnabled": true})";
// The default place lies wholly under the lid: the item spans x 250 to 390 and y 280 to 380, the
// lid x 100 to 540 and y 180 to 500.
std::string pickUp(const char* name, const char* position = "[320, 330]") {
    return std::string(R"({"type": "ImageView", "name": ")") + name + R"(", "position": )" + position +
           R"(, "size": [140, 100], "touchEnabled": true})";
}

// A plain container: the lid opens at once into the open box with the banana inside.
class TestChest : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TestChest.csb";
    // Gives nullptr when init() fails, which the last test relies on.
    static TestChest* create() { return engine::finishCreate(new TestChest()); }
    bool init() override {
        // With no itemNode given, the container looks for a node named "item" and hides it while
        // shut.
        return initContainer(
            LAYER_NAME,
            {.item = ItemIds::EVENING_BANANA, .openSound = SoundManager::fileName::BTN_CUTE, .openVolume = 0.2f});
    }

protected:
    // Not public, so that code outside the class has to go through create() and cannot get a
    // close-up whose init() has not run.
    TestChest() = default;
};

// A bin whose banana lies in sight, shut or open.
class TestBin : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TestBin.csb";
    static TestBin* create() { return engine::finishCreate(new TestBin()); }
    bool init() override {
        // itemInside = false keeps the lid from hiding or showing the pick-up, and itemNode
        // replaces the default name "item". No volume is given, and the test expects 1.0.
        return initContainer(LAYER_NAME,
                             {.item = ItemIds::EVENING_BANANA,
                              .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT,
                              .itemNode = "banana",
                              .itemInside = false});
    }

protected:
    TestBin() = default;
};

// A sign that closes itself once read (a tap on "touch").
class TestSign : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TestSign.csb";
    static TestSign* create() { return engine::finishCreate(new TestSign()); }
    bool init() override {
        if (!beginCloseUp(LAYER_NAME)) return false;
        // Filled in by requireWidgets; if the node is missing, init() returns before the pointer
        // is used.
        engine::ui::Widget* touch = nullptr;
        if (!requireWidgets({{touch, "touch"}})) return false;
        TestSign* self = this;
        setWidgetEvent(touch, [self] { self->close(); });
        endCloseUp();
        return true;
    }

protected:
    TestSign() = default;
};

class FormTest : public EveningTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the files below go into the writable folder it provides.
        EveningTest::SetUp();
        // The chest's lid lies over its item; the bin's banana lies over the lid.
        writableFile("TestChest.csb", closeUpFile("TestChest", OPEN + ", " + pickUp("item") + ", " + TOUCH));
        // At [150, 250] the banana spans x 80 to 220 and y 200 to 300. It overlaps the lid and so
        // must come after it to receive its own tap, yet leaves the lid's centre at [320, 340]
        // free.
        writableFile("TestBin.csb", closeUpFile("TestBin", OPEN + ", " + TOUCH + ", " + pickUp("banana", "[150, 250]")));
        writableFile("TestSign.csb", closeUpFile("TestSign", TOUCH));
    }
    static float lastVolume(const char* sound) {
        // No volume is negative, so -1 makes the comparison fail if the sound was not played.
        // Later matches overwrite earlier ones, which leaves the latest.
        float volume = -1.0f;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) volume = record.volume;
        return volume;
    }
};

TEST_F(FormTest, APlainContainerOpensAtOnceAndStartsShutInEveryNewCloseUp) {
    openOwn<TestChest>();
    EXPECT_FALSE(shownIn("TestChest", "item")) << "hidden in the shut chest";
    EXPECT_FALSE(shownIn("TestChest", "open"));
    ASSERT_TRUE(tapIn("TestChest", "touch"));
    EXPECT_FALSE(shownIn("TestChest", "touch"));
    EXPECT_TRUE(shownIn("TestChest", "open"));
    EXPECT_TRUE(shownIn("TestChest", "item"));
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 1);
    EXPECT_FLOAT_EQ(lastVolume(SoundManager::fileName::BTN_CUTE), 0.2f) << "the class's volume";

    back();
    pushOver<TestChest>();
    EXPECT_TRUE(shownIn("TestChest", "touch")) << "nothing recorded: shut again";
    EXPECT_FALSE(shownIn("TestChest", "open"));
    EXPECT_FALSE(shownIn("TestChest", "item"));
}

TEST_F(FormTest, TheItemTakenFromTheOpenContainerIsNotShownByTheNextOpening) {
    openOwn<TestChest>();
    ASSERT_TRUE(tapIn("TestChest", "touch"));
    ASSERT_TRUE(tapIn("TestChest", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_BANANA));
    EXPECT_EQ(saved("Item.csv", ItemIds::EVENING_BANANA, "isGet"), "1") << "on disk at once";
    closeItemView();
    back();
    pushOver<TestChest>();
    // The lid opens as before, but the item stays hidden because it is already recorded as got.
    ASSERT_TRUE(tapIn("TestChest", "touch"));
    EXPECT_TRUE(shownIn("TestChest", "open"));
    EXPECT_FALSE(shownIn("TestChest", "item"));
}

TEST_F(FormTest, APickUpInSightCanBeTakenShutOrOpenAndTheLidLeavesItAlone) {
    openOwn<TestBin>();
    EXPECT_TRUE(shownIn("TestBin", "banana")) << "in sight while shut";
    ASSERT_TRUE(tapIn("TestBin", "touch"));
    EXPECT_TRUE(shownIn("TestBin", "open"));
    EXPECT_TRUE(shownIn("TestBin", "banana"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    EXPECT_FLOAT_EQ(lastVolume(SoundManager::fileName::DOOR_OPEN_LIGHT), 1.0f);

    back();
    // A new bin, shut again, so the banana is taken this time without the lid having been opened.
    pushOver<TestBin>();
    ASSERT_TRUE(tapIn("TestBin", "banana", 0.5)) << "taken with the lid shut";
    EXPECT_TRUE(got(ItemIds::EVENING_BANANA));
    closeItemView();
    ASSERT_TRUE(tapIn("TestBin", "touch"));
    EXPECT_TRUE(!shownIn("TestBin", "banana") || opacityIn("TestBin", "banana") == 0) << "the opening does not bring it back";
}

TEST_F(FormTest, APickUpWithAFullBarShowsTheWarningAndStays) {
    // openOwn is taken apart here because the bar has to be filled after the scene starts and
    // before the bin is pushed.
    startEvening();
    findWritableSceneFiles();
    for (int item = 1113; item < 1113 + 14; ++item) hold(item);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
    pushOver<TestBin>();
    ASSERT_TRUE(tapIn("TestBin", "banana", 0.5));
    EXPECT_FALSE(got(ItemIds::EVENING_BANANA));
    EXPECT_TRUE(shownIn("TestBin", "banana"));
    EXPECT_TRUE(dialogShown()) << "the full-bar warning";
}

TEST_F(FormTest, AClosingCloseUpPopsOneSecondLaterOnlyWhileItIsOnTop) {
    openOwn<TestSign>();
    // Counted with the sign on top, so its pop leaves base - 1.
    const size_t base = depth();
    ASSERT_TRUE(tapIn("TestSign", "touch", 0.9));
    EXPECT_EQ(depth(), base) << "still there before the second";
    // 0.9 s and 0.2 s make 1.1 s, just past the moment of the pop.
    seconds(0.2);
    EXPECT_EQ(depth(), base - 1) << "popped 1 s after";
    EXPECT_NE(top<KarsunEvening21_24>(), nullptr);

    pushOver<TestSign>();
    ASSERT_TRUE(tapIn("TestSign", "touch", 0.3));
    // Something covers it before its second is up: the pop must not take that layer.
    pushOver<TestChest>();
    // With the 0.3 s after the tap, at least 1.3 s have now passed, so the sign's pop has come due
    // while it was covered.
    seconds(1.0);
    EXPECT_NE(top<TestChest>(), nullptr) << "the covering layer stays";
    // From base - 1 the second sign brought the depth to base and the chest to base + 1: nothing
    // was popped.
    EXPECT_EQ(depth(), base + 1);
}

TEST_F(FormTest, ASceneFileWithoutANodeTheClassNeedsFailsTheCreateAndNamesIt) {
    startEvening();
    findWritableSceneFiles();
    // Each content leaves out just the node named last. The bin's file has an "item" instead of
    // its "banana", which shows that the configured name is the one looked for.
    struct Case {
        const char* file;
        std::string content;
        std::function<ObjectLayer*()> create;
        const char* node;
    } cases[] = {
        {"TestChest.csb", closeUpFile("TestChest", OPEN + ", " + TOUCH), [] { return TestChest::create(); }, "item"},
        {"TestChest.csb", closeUpFile("TestChest", pickUp("item") + ", " + TOUCH), [] { return TestChest::create(); }, "open"},
        {"TestBin.csb", closeUpFile("TestBin", OPEN + ", " + TOUCH + ", " + pickUp("item")), [] { return TestBin::create(); },
         "banana"},
        {"TestSign.csb", closeUpFile("TestSign", OPEN), [] { return TestSign::create(); }, "touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.node);
        // Written over the complete file from the set-up, so that create() reads this one.
        writableFile(c.file, c.content);
        // Clearing the log keeps lines from the set-up or an earlier case from passing as this
        // one's.
        engine::Log::clear();
        EXPECT_EQ(c.create(), nullptr);
        bool named = false;
        // File and node must stand in the same line; two lines naming one each do not count.
        for (const std::string& line : engine::Log::lines())
            named = named || (line.find(c.file) != std::string::npos && line.find(c.node) != std::string::npos);
        EXPECT_TRUE(named) << "a line names the file and the node";
    }
}

}  // namespace
}  // namespace eveningform
