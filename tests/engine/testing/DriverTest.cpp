// The driver: frame-exact time, taps by path with the cover check, drags, the dump and the reset.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Device.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"

using engine::Driver;
using engine::Vec2;
using engine::ui::Widget;

namespace {

// One touch event as a widget's listener saw it. The frame number lets a test check when an event
// came as well as in what order.
struct Event {
    std::string widget;
    Widget::TouchEventType type;
    Vec2 at;
    unsigned frame;
};

// Starts every test on a reset engine with an empty running scene. The scene pointer does not own
// its node, so after resetEngine it must be assigned anew before use.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Driver::resetEngine();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // Resetting here drops the widgets while the event list that their listeners write to still
    // exists.
    void TearDown() override { Driver::resetEngine(); }

    // A touch-enabled widget of that box that records its events.
    Widget* widget(engine::Node* parent, const std::string& name, float x, float y, float w, float h) {
        Widget* widget = Widget::create();
        widget->setName(name);
        widget->setContentSize({w, h});
        widget->setPosition(x, y);
        widget->setTouchEnabled(true);
        // The name is captured by value because the parameter may refer to a temporary, while the
        // listener runs long after this helper has returned.
        widget->addTouchEventListener([this, name](engine::Ref* sender, Widget::TouchEventType type) {
            auto* self = static_cast<Widget*>(sender);
            // An ended and a cancelled touch both report the end position, which the drag test
            // relies on for its lift outside the widget.
            Vec2 at = type == Widget::TouchEventType::BEGAN   ? self->getTouchBeganPosition()
                      : type == Widget::TouchEventType::MOVED ? self->getTouchMovePosition()
                                                              : self->getTouchEndPosition();
            events.push_back({name, type, at, engine::Director::getInstance()->getTotalFrames()});
        });
        parent->addChild(widget);
        return widget;
    }
    static engine::Node* node(engine::Node* parent, const std::string& name) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    }
    // GameScene/layer/Trash2/front, with the layers offset and scaled so that world and local
    // points differ; the widget "touch" covers world (120..160, 220..260).
    engine::Node* front() {
        engine::Node* game = node(scene, "GameScene");
        engine::Node* layer = node(game, "layer");
        // A local point maps to (100 + 2x, 200 + 2y). A box at (10,10) of size 20 spans 10 to 30
        // locally, so it covers 120 to 160 across and 220 to 260 up.
        layer->setPosition(100, 200);
        engine::Node* trash = node(layer, "Trash2");
        trash->setScale(2.0f);
        return node(trash, "front");
    }
    // Writes each event as name and type number: 0 began, 1 moved, 2 ended, 3 cancelled. A whole
    // sequence can then be compared in one check.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.widget + ":" + std::to_string(static_cast<int>(e.type)));
        return names;
    }

    Driver driver;
    engine::Scene* scene = nullptr;
    std::vector<Event> events;
};

const std::string kPath = "GameScene/layer/Trash2/front/touch";

TEST_F(DriverTest, SecondsRoundToWholeFramesAndMatchTheActionClock) {
    struct Case {
        double seconds;
        unsigned frames;
    };
    // The count is the seconds times 60, rounded to the nearest whole: 0.7 gives 42, 0.008 gives
    // 0.48 and so 0, and 0.01 gives 0.6 and so 1.
    for (Case c : {Case{0.0, 0}, Case{1.0 / 60.0, 1}, Case{0.7, 42}, Case{1.0, 60}, Case{0.008, 0}, Case{0.01, 1},
                   Case{2.5, 150}}) {
        unsigned before = engine::Director::getInstance()->getTotalFrames();
        EXPECT_EQ(driver.advance(c.seconds), c.frames) << c.seconds;
        EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - before, c.frames) << c.seconds;
    }

    // A 0.7 s delay started now fires on the 43rd frame: advance(0.7) stops one short of it.
    bool fired = false;
    // The action runs on the running scene, so the driver's frames move it forward. After 42
    // frames the callback is still waiting, and the single step that follows is the 43rd. The
    // final nullptr ends the argument list.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f),
                                              engine::CallFunc::create([&] { fired = true; }), nullptr));
    driver.advance(0.7);
    EXPECT_FALSE(fired);
    driver.step();
    EXPECT_TRUE(fired);

    // A test for negative values alone would let NaN and infinity through, so all three are tried.
    // Each must run no frame and leave the counter as it was.
    for (double bad : {-0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        unsigned before = engine::Director::getInstance()->getTotalFrames();
        EXPECT_EQ(driver.advance(bad), 0u);
        EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), before);
    }
    EXPECT_TRUE(engine::Log::contains("Driver: cannot advance by -0.5 s"));
}

TEST_F(DriverTest, TapByPathHitsTheWidgetAtItsWorldCentre) {
    engine::Node* parent = front();
    widget(parent, "touch", 10, 10, 20, 20);
    // Its box starts at local x 40, which is world 180, so it misses the tap point at x 140.
    widget(parent, "beside", 40, 10, 20, 20);  // drawn later, but not over "touch"

    // The box's local centre is (20,20), and 100 + 2 * 20 and 200 + 2 * 20 give (140,240).
    EXPECT_EQ(Driver::worldCentre(Driver::find(kPath)), Vec2(140, 240));
    Driver::Result result = driver.tap(kPath);
    ASSERT_TRUE(result) << result.message;
    // A tap is a began and an ended with no move between them.
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"touch:0", "touch:2"}));
    EXPECT_EQ(events[0].at, Vec2(140, 240));
    EXPECT_FALSE(Driver::isTouchDown());
}

TEST_F(DriverTest, TapByPathRefusesWhatIsCoveredAndNamesTheCover) {
    struct Case {
        const char* what;
        bool covers;
    };
    // Each case lays one possible cover over "touch" (world 120..160, 220..260).
    for (Case c : {Case{"widget", true}, Case{"transparent widget", true}, Case{"hidden widget", false},
                   Case{"touch-disabled widget", false}, Case{"widget beside", false}, Case{"plain listener", true},
                   Case{"hidden plain listener", true}, Case{"sized-zero plain listener", true},
                   Case{"plain listener beside", false}, Case{"non-swallowing plain listener", false},
                   Case{"sized-zero plain listener with a claim test", false},
                   Case{"plain listener whose claim test takes it", true}}) {
        SCOPED_TRACE(c.what);
        // A fresh engine and scene for each row, or the covers of earlier rows would still lie
        // over the target. The event list belongs to the fixture and is not emptied by SetUp,
        // hence the separate clear.
        SetUp();
        events.clear();
        engine::Node* parent = front();
        widget(parent, "touch", 10, 10, 20, 20);
        const std::string what = c.what;
        engine::Node* cover = nullptr;
        if (what.find("widget") != std::string::npos) {
            // At local 15 the cover spans world 130 to 170 by 230 to 270 and includes the tap
            // point (140,240). At 31 it starts at world x 162, just past the target's edge at 160.
            Widget* w = widget(parent, "cover", what == "widget beside" ? 31 : 15, 15, 20, 20);
            // Opacity has no effect on touches, so a fully transparent widget still covers. A
            // hidden or touch-disabled one does not.
            if (what == "transparent widget") w->setOpacity(0);
            if (what == "hidden widget") w->setVisible(false);
            if (what == "touch-disabled widget") w->setTouchEnabled(false);
            cover = w;
        } else {
            engine::Layer* layer = engine::Layer::create();
            layer->setName("cover");
            if (what.find("sized-zero") != std::string::npos) layer->setContentSize({0, 0});
            // The layer sits at the scene's origin, so its box ends at (50,50) and misses
            // (140,240). The claim test alone makes this row a cover, which proves that it
            // outweighs the box.
            if (what == "plain listener whose claim test takes it") layer->setContentSize({50, 50});
            if (what == "plain listener beside") layer->setContentSize({50, 50});
            // Unlike a hidden widget, a hidden layer still covers, because this listener's
            // callback never looks at visibility.
            if (what == "hidden plain listener") layer->setVisible(false);
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->setSwallowTouches(what != "non-swallowing plain listener");
            // Claims inside its box, like a layer does; a sizeless one blocks everything.
            listener->onTouchBegan = [this, layer](engine::Touch* touch, engine::Event*) {
                const engine::Size& size = layer->getContentSize();
                bool inside = size.width == 0.0f || layer->getBoundingBox().containsPoint(touch->getLocation());
                // Only the name and type of this event are compared, so the position and frame are
                // left at zero.
                if (inside) events.push_back({"cover", Widget::TouchEventType::BEGAN, {}, 0});
                return inside;
            };
            // The claim test, when there is one, is what the prediction asks instead of the box.
            if (what == "plain listener whose claim test takes it") {
                listener->claimsTouchAt = [](const Vec2&) { return true; };
            } else if (what == "sized-zero plain listener with a claim test") {
                // A box without size cannot contain the tap point, so this listener claims
                // nothing. Without a claim test, a size of zero counts as covering everything.
                listener->claimsTouchAt = [layer](const Vec2& p) { return layer->getBoundingBox().containsPoint(p); };
                listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event*) {
                    return layer->getBoundingBox().containsPoint(touch->getLocation());
                };
            }
            layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
            // The order of 1 puts the layer above GameScene, so its listener is asked before the
            // target's.
            scene->addChild(layer, 1);
            cover = layer;
        }
        // Taken right before the tap, so the lines read back later are the tap's own and the count
        // of one is exact.
        size_t mark = Driver::logMark();
        Driver::Result result = driver.tap(kPath);
        if (c.covers) {
            EXPECT_FALSE(result);
            // Built from the cover itself, because the type and path differ between the widget
            // rows and the layer rows.
            const std::string expected = "covered by " + cover->describe().type + " \"cover\" (" + Driver::pathOf(cover) + ")";
            EXPECT_NE(result.message.find(expected), std::string::npos) << result.message;
            EXPECT_NE(result.message.find(kPath), std::string::npos) << result.message;
            // The prediction must not call any onTouchBegan, since even the cover's callback would
            // add an event here.
            EXPECT_TRUE(events.empty()) << "nothing is touched";
            std::vector<std::string> logged = Driver::logSince(mark);
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0], "Driver: " + result.message);
        } else {
            EXPECT_TRUE(result) << result.message;
            // A cover that does not swallow sees the touch first and passes it on.
            std::vector<std::string> expected = {"touch:0", "touch:2"};
            // Only this row's layer claims the touch and lets it pass, so its began comes ahead of
            // the target's events.
            if (what == "non-swallowing plain listener") expected.insert(expected.begin(), "cover:0");
            EXPECT_EQ(eventNames(), expected);
        }
    }
}

TEST_F(DriverTest, TapByPathFailsCleanlyWithoutATarget) {
    engine::Node* parent = front();
    Widget* touch = widget(parent, "touch", 10, 10, 20, 20);

    struct Case {
        std::string path;
        std::string message;
    };
    // A failed step names both the missing child and the last node that was found. A double slash
    // and an empty path both contain an empty name and give the same message.
    for (const Case& c : {Case{"GameScene/layer/Trash3/front/touch", "no \"Trash3\" under \"layer\""},
                          Case{"GameScene//touch", "empty name"}, Case{"", "empty name"}}) {
        Driver::Result result = driver.tap(c.path);
        EXPECT_FALSE(result) << c.path;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    }
    // The disabled widget is still found by its path, so this failure comes from the touch
    // prediction and not from the search.
    touch->setEnabled(false);
    Driver::Result result = driver.tap(kPath);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("nothing there would take the touch"), std::string::npos) << result.message;
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Driver::isTouchDown());
}

// A fixed-priority listener belongs to no node: it covers only when its claim test says it claims.
TEST_F(DriverTest, FixedPriorityListenersCoverOnlyByTheirClaimTest) {
    widget(front(), "touch", 10, 10, 20, 20);
    auto* fixed = engine::EventListenerTouchOneByOne::create();
    fixed->setSwallowTouches(true);
    // It refuses the touch, so the tap really does reach the widget. Without a claim test the
    // driver ignores this listener, although it is set to swallow touches.
    fixed->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, -1);
    Driver::Result result = driver.tap(kPath);
    ASSERT_TRUE(result) << result.message;

    // The claim test and the callback change together so that the prediction matches what a real
    // touch would do.
    fixed->claimsTouchAt = [](const Vec2&) { return true; };
    fixed->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    result = driver.tap(kPath);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("covered by a listener of fixed priority -1"), std::string::npos) << result.message;
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"touch:0", "touch:2"})) << "only the first tap arrived";
}

// A tree made in code deeper than the call stack: the dump stops at the limit.
TEST_F(DriverTest, DeepTreesAreDumpedToTheLimit) {
    engine::Node* top = engine::Node::create();
    // The loop keeps one reference of its own on the current top, because no parent holds that
    // node yet.
    top->retainRef();
    for (int i = 0; i < 100000; ++i) {
        engine::Node* parent = engine::Node::create();
        // The new parent takes its reference before the loop gives up its own. In the opposite
        // order the node could be destroyed before it is added.
        parent->addChild(top);
        top->releaseRef();
        top = parent;
        top->retainRef();
    }
    std::string text = Driver::dump(top);
    size_t lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    // One hundred levels of one node each, plus the line that reports the cut. That line is
    // indented by two spaces per level, which makes 200.
    EXPECT_EQ(lines, 101u);
    const std::string last = std::string(200, ' ') + "... deeper than 100 levels, left out\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    top->releaseRef();
}

TEST_F(DriverTest, FindsByPathFromTheSceneOrItsNameAndByNameAnywhere) {
    engine::Node* parent = front();
    Widget* touch = widget(parent, "touch", 10, 10, 20, 20);
    // With a name on the scene, a path may start at the scene or at its child. pathOf returns the
    // shorter form, without the scene.
    scene->setName("Room");
    EXPECT_EQ(Driver::find(kPath), touch);
    EXPECT_EQ(Driver::find("Room/" + kPath), touch);
    EXPECT_EQ(Driver::find("Room"), scene);
    EXPECT_EQ(Driver::findByName("touch"), touch);
    EXPECT_EQ(Driver::pathOf(touch), kPath);
    EXPECT_EQ(Driver::findByName("missing"), nullptr);
    EXPECT_TRUE(engine::Log::contains("Driver: no node \"missing\" in the running scene"));
}

// Containers built in code (a scene's main layer, a pop-up's holder) have no names; paths skip them.
TEST_F(DriverTest, PathsLookThroughNamelessChildren) {
    // The tree is a nameless holder with a nameless inner node, which holds TitleScene and its
    // fade widget. A search that matched names level by level without skipping would find nothing.
    engine::Node* holder = node(scene, "");
    engine::Node* inner = node(holder, "");
    engine::Node* title = node(inner, "TitleScene");
    title->setPosition(50, 50);
    Widget* fade = widget(title, "fade", 0, 0, 10, 10);
    engine::Node* early = node(holder, "twice");  // found through the nameless holder...
    engine::Node* direct = node(scene, "twice");  // ...but a direct child of the name comes first

    EXPECT_EQ(Driver::find("TitleScene/fade"), fade);
    // The holder was added first, so a plain depth-first search would return the other node of
    // this name.
    EXPECT_EQ(Driver::find("twice"), direct);
    EXPECT_NE(Driver::find("twice"), early);
    EXPECT_EQ(Driver::pathOf(fade), "TitleScene/fade");
    // A path from pathOf leads back to the same node, even with nameless nodes in between.
    EXPECT_EQ(Driver::find(Driver::pathOf(fade)), fade);
    EXPECT_EQ(Driver::pathOf(inner), "") << "no path names a nameless node";

    Driver::Result result = driver.tap("TitleScene/fade");
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"fade:0", "fade:2"}));
    // Half the size of 10 added to TitleScene's position of 50 gives 55 on both axes.
    EXPECT_EQ(events[0].at, Vec2(55, 55));

    // Looking through stops at named nodes: "fade" is not reached past "TitleScene".
    EXPECT_EQ(Driver::find("fade"), nullptr);
    EXPECT_TRUE(engine::Log::contains("Driver: find \"fade\": no \"fade\" under the running scene"));
}

TEST_F(DriverTest, DragMovesOncePerFrameAndEndsWhereItLifts) {
    engine::Node* parent = front();
    widget(parent, "touch", 10, 10, 20, 20);  // world 120..160, 220..260

    unsigned start = engine::Director::getInstance()->getTotalFrames();
    // From the centre (140,240) to (180,200) in four moves makes (10,-10) per move, so the first
    // lands on (150,230).
    Driver::Result result = driver.drag(kPath, Vec2(180, 200), 4);
    ASSERT_TRUE(result) << result.message;
    ASSERT_EQ(eventNames(), (std::vector<std::string>{"touch:0", "touch:1", "touch:1", "touch:1", "touch:1", "touch:3"}));
    const std::vector<Vec2> moves = {{150, 230}, {160, 220}, {170, 210}, {180, 200}};
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(events[i + 1].at, moves[i]) << i;
        // The touch goes down in the starting frame, and move i arrives in frame start + 1 + i.
        EXPECT_EQ(events[i + 1].frame, start + 1 + i) << "one move per frame";
    }
    EXPECT_EQ(events.back().at, Vec2(180, 200));  // lifted outside: cancelled

    // Dragged back onto itself the widget ends inside.
    events.clear();
    // The path stands for the centre (140,240), so two moves from (130,230) advance by 5 each and
    // the first is at (135,235). The lift is inside the box, which gives an ended instead of a
    // cancelled.
    ASSERT_TRUE(driver.drag(Vec2(130, 230), kPath, 2));
    ASSERT_EQ(eventNames(), (std::vector<std::string>{"touch:0", "touch:1", "touch:1", "touch:2"}));
    EXPECT_EQ(events[1].at, Vec2(135, 235));

    events.clear();
    // A drag without any moves is refused before the touch goes down, so no event is sent and no
    // finger stays on the screen.
    EXPECT_FALSE(driver.drag(kPath, kPath, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Driver::isTouchDown());
}

TEST_F(DriverTest, PointTouchesKeepOneFingerAndStopDuringATransition) {
    widget(scene, "pad", 0, 0, 100, 100);
    ASSERT_TRUE(driver.touchDown({10, 10}));
    // Only one finger exists: a second down is refused until the first is lifted, and the first
    // touch goes on undisturbed.
    EXPECT_FALSE(driver.touchDown({20, 20}));
    driver.step();
    ASSERT_TRUE(driver.touchMove({30, 30}));
    ASSERT_TRUE(driver.touchUp({30, 30}));
    // After the lift there is no touch to move or end. The refused calls add nothing, so the list
    // holds exactly three events.
    EXPECT_FALSE(driver.touchUp({30, 30}));
    EXPECT_FALSE(driver.touchMove({30, 30}));
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"pad:0", "pad:1", "pad:2"}));

    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, engine::Scene::create()));
    // One frame lets the director take up the replacement. The fade lasts a second, so it is still
    // running when the tap is tried.
    driver.step();
    ASSERT_TRUE(engine::Director::getInstance()->isInTransition());
    Driver::Result result = driver.tap(Vec2(10, 10));
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("transition"), std::string::npos);
    EXPECT_FALSE(Driver::isTouchDown());
}

TEST_F(DriverTest, DumpsTheTreeInTheDocumentedFormat) {
    engine::Layer* layer = engine::Layer::create();
    layer->setName("layer");
    layer->setTag(3);
    layer->setPosition(10, 20);
    scene->addChild(layer);
    engine::Sprite* sprite = engine::Sprite::create("bg.png");
    sprite->setName("bg");
    sprite->setPosition(1.5f, -2.25f);
    sprite->setOpacity(128);
    sprite->setVisible(false);
    layer->addChild(sprite);
    engine::Label* label = engine::Label::createWithTTF("Say \"hi\"\nnow", "font.ttf", 20);
    // Positions are printed with at most two decimals: a third becomes 0.33, and -0.001 becomes 0
    // without a minus sign.
    label->setPosition(1.0f / 3.0f, -0.001f);
    // The label is added after the sprite, but its order of -1 lists it first: the dump follows
    // the drawing order.
    layer->addChild(label, -1);  // drawn before its siblings
    engine::Node* empty = engine::Node::create();
    scene->addChild(empty);

    // Each level is indented by two spaces. Quotes and line breaks in a text are escaped, so every
    // node stays on one line and the dump can be read line by line.
    EXPECT_EQ(Driver::dump(),
              "Scene \"\" tag=-1 visible=true opacity=255 pos=(0,0)\n"
              "  Layer \"layer\" tag=3 visible=true opacity=255 pos=(10,20)\n"
              "    Label \"\" tag=-1 visible=true opacity=255 pos=(0.33,0) \"Say \\\"hi\\\"\\nnow\"\n"
              "    Sprite \"bg\" tag=-1 visible=false opacity=128 pos=(1.5,-2.25) \"bg.png\"\n"
              "  Node \"\" tag=-1 visible=true opacity=255 pos=(0,0)\n");
}

TEST_F(DriverTest, ResetEngineLeavesNothingBehind) {
    // From here to the reset, each statement changes one piece of shared engine state, and the
    // checks after the reset look at them again.
    engine::FileUtils::getInstance().addSearchPath("/tmp");
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    int sunk = 0;
    // The sink refers to a local variable, so it must be gone before this test returns.
    engine::Log::setSink([&](const std::string&) { ++sunk; });
    widget(scene, "pad", 0, 0, 100, 100);
    scene->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
    ASSERT_TRUE(driver.touchDown({10, 10}));
    driver.step(3);
    bool ranTask = false;
    // Posted after the last step, so the task is still waiting when the reset comes.
    engine::TaskQueue::getInstance().post([&] { ranTask = true; });
    engine::log("before the reset");

    Driver::resetEngine();

    EXPECT_EQ(Driver::runningScene(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_FALSE(Driver::isTouchDown());
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->getTouchListenersInOrder().empty());
    EXPECT_TRUE(engine::FileUtils::getInstance().getSearchPaths().empty());
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureCount(), 0u);
    EXPECT_EQ(engine::Device::getLanguage(), engine::LanguageType::ENGLISH);
    EXPECT_EQ(engine::TaskQueue::getInstance().pendingCount(), 0u);
    EXPECT_TRUE(Driver::logLines().empty());
    // The sink may have received lines before or during the reset, so only growth after this point
    // counts.
    int sunkBefore = sunk;
    engine::log("after the reset");
    EXPECT_EQ(sunk, sunkBefore) << "the sink is gone";
    // A frame would run any task that survived, so the flag proves that the queue was emptied and
    // not just reported as empty.
    driver.step();
    EXPECT_FALSE(ranTask);
    // The reset drops the held touch silently: the widget gets neither an ended nor a cancelled.
    EXPECT_EQ(events.size(), 1u) << "only the began from before the reset";
    Driver::resetEngine();

    // Leave state behind on purpose for the next test, which must not see it.
    scene = engine::Scene::create();
    scene->setName("left behind");
    engine::Director::getInstance()->runWithScene(scene);
    engine::FileUtils::getInstance().addSearchPath("/tmp");
    engine::log("left behind");
}

// Runs after the test above (in the same process when the binary runs whole).
TEST_F(DriverTest, TheNextTestStartsClean) {
    // The log is checked before the search below, because a failed search writes a line of its
    // own.
    EXPECT_TRUE(Driver::logLines().empty());
    EXPECT_EQ(Driver::find("left behind"), nullptr);
    // SetUp runs a scene but steps no frame, so the counter must still be at zero.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_TRUE(engine::FileUtils::getInstance().getSearchPaths().empty());
}

}  // namespace
