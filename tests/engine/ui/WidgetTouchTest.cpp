/*
 * Checks which widgets receive a touch, in what order, and how a touch ends when it leaves the
 * widget or the widget changes midway. The table cases each build a small scene, tap it once at
 * (50, 50) and compare the recorded events with an expected list. The separate tests below drive
 * the touch step by step, or change the widget's listeners, flags or parent while a touch or
 * callback is under way. Events are collected as plain strings, so a failure prints the whole
 * sequence.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "UiFixture.h"

using engine::ui::Widget;
using Type = Widget::TouchEventType;

namespace {
// Turns an event type into the word used in the expected lists. The final return answers for a
// value outside the four cases.
const char* name(Type type) {
    switch (type) {
        case Type::BEGAN: return "began";
        case Type::MOVED: return "moved";
        case Type::ENDED: return "ended";
        case Type::CANCELED: return "cancelled";
    }
    return "?";
}

// Collects the events of all watched widgets in one list, so the order between widgets is checked
// too. The callbacks capture the recorder's address, so it must stay in place for as long as a
// watched widget can still receive touches.
struct Recorder {
    std::vector<std::string> events;
    void watch(Widget* widget) {
        // The widget's name goes in front of each event, as in "above began", which is why names
        // are set before the touch.
        widget->addTouchEventListener([this, widget](engine::Ref* sender, Type type) {
            EXPECT_EQ(sender, widget);
            events.push_back(widget->getName() + " " + name(type));
        });
        widget->addClickEventListener([this, widget](engine::Ref*) { events.push_back(widget->getName() + " click"); });
    }
};

// A touchable 100 x 100 widget with its bottom-left corner at (x, y).
Widget* box(const std::string& name, float x = 0, float y = 0) {
    Widget* widget = Widget::create();
    widget->setName(name);
    widget->setContentSize({100, 100});
    widget->setPosition({x, y});
    // Needed because a plain widget does not take touches by default.
    widget->setTouchEnabled(true);
    return widget;
}

// One row of the table. The scene is built by a function rather than stored ready-made, because
// the rows are created at registration, before the fixture has set up a director and a scene.
struct TapCase {
    const char* what;
    std::function<void(engine::Scene*, Recorder&)> build;
    std::vector<std::string> expected;  // after a tap at (50, 50)
};
}  // namespace

class WidgetTouchTest : public UiFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(WidgetTouchTest, TapReachesTheExpectedWidgets) {
    Recorder recorder;
    // The recorder is passed in from here so that it outlives the build function and is still
    // there when the tap arrives.
    GetParam().build(scene, recorder);
    tap(50, 50);
    EXPECT_EQ(recorder.events, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetTouchTest,
    ::testing::Values(
        TapCase{"the widget drawn later swallows the one below",
                [](engine::Scene* s, Recorder& r) {
                    // Both boxes cover 0..100 on each axis, so the tap lies in both and only the
                    // draw order separates them.
                    for (const char* n : {"below", "above"}) {
                        Widget* w = box(n);
                        r.watch(w);
                        s->addChild(w);
                    }
                },
                {"above began", "above ended", "above click"}},
        TapCase{"a higher global z wins over draw order",
                [](engine::Scene* s, Recorder& r) {
                    // Added first, so by draw order alone "later" would win; the global z of 1 has
                    // to overturn that.
                    Widget* high = box("high");
                    high->setGlobalZOrder(1);
                    Widget* later = box("later");
                    r.watch(high);
                    r.watch(later);
                    s->addChild(high);
                    s->addChild(later);
                },
                {"high began", "high ended", "high click"}},
        TapCase{"local z decides the draw order among siblings",
                [](engine::Scene* s, Recorder& r) {
                    // Added first but with z 5 against 1, so insertion order and local z point to
                    // different widgets.
                    Widget* front = box("front");
                    Widget* back = box("back");
                    r.watch(front);
                    r.watch(back);
                    s->addChild(front, 5);
                    s->addChild(back, 1);
                },
                {"front began", "front ended", "front click"}},
        TapCase{"a child swallows before its tappable parent",
                [](engine::Scene* s, Recorder& r) {
                    Widget* parent = box("parent");
                    Widget* child = box("child");
                    // The child sits at the parent's origin with the same size, so the tap lies in
                    // both.
                    parent->addChild(child);
                    r.watch(parent);
                    r.watch(child);
                    s->addChild(parent);
                },
                {"child began", "child ended", "child click"}},
        TapCase{"without swallowing the touch goes on to the widget below",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    Widget* above = box("above");
                    // Both widgets now claim the touch. Each phase goes from top to bottom, and a
                    // widget's click follows its own "ended" before the widget below hears of the
                    // lift.
                    above->setSwallowTouches(false);
                    r.watch(below);
                    r.watch(above);
                    s->addChild(below);
                    s->addChild(above);
                },
                {"above began", "below began", "above ended", "above click", "below ended", "below click"}},
        TapCase{"a hidden ancestor hides the widget from touches",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    // Only the panel is hidden; "inside" itself stays visible and is added later
                    // than "below", so it would win if its ancestors were not consulted.
                    engine::Node* panel = engine::Node::create();
                    panel->setVisible(false);
                    Widget* inside = box("inside");
                    panel->addChild(inside);
                    r.watch(below);
                    r.watch(inside);
                    s->addChild(below);
                    s->addChild(panel);
                },
                {"below began", "below ended", "below click"}},
        TapCase{"a transparent widget still takes the tap",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    Widget* clear = box("clear");
                    clear->setOpacity(0);
                    r.watch(below);
                    r.watch(clear);
                    s->addChild(below);
                    s->addChild(clear);
                },
                {"clear began", "clear ended", "clear click"}},
        TapCase{"zero-size and zero-scaled widgets take nothing",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    // Three ways to have no area: no height, a vertical scale of zero, and no size
                    // at all. All are added after "below", so if one of them took the touch, it
                    // would swallow it.
                    Widget* flat = box("flat");
                    flat->setContentSize({100, 0});
                    Widget* squashed = box("squashed");
                    squashed->setScaleY(0);
                    Widget* empty = box("empty");
                    empty->setContentSize({0, 0});
                    for (Widget* w : {below, flat, squashed, empty}) {
                        r.watch(w);
                        s->addChild(w);
                    }
                },
                {"below began", "below ended", "below click"}},
        TapCase{"disabled or touch-disabled widgets are skipped",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    // Covers the two separate switches, touch-enabled and enabled; either one
                    // alone is enough to be passed over.
                    Widget* off = box("off");
                    off->setTouchEnabled(false);
                    Widget* disabled = box("disabled");
                    disabled->setEnabled(false);
                    for (Widget* w : {below, off, disabled}) {
                        r.watch(w);
                        s->addChild(w);
                    }
                },
                {"below began", "below ended", "below click"}},
        TapCase{"a widget that turns its touch off in began neither claims nor swallows",
                [](engine::Scene* s, Recorder& r) {
                    Widget* below = box("below");
                    Widget* shy = box("shy");
                    r.watch(below);
                    // A listener of its own is needed because this one changes the widget while
                    // "began" is being delivered. The expected list holds no "shy cancelled": the
                    // touch was never claimed, so there is nothing to cancel.
                    shy->addTouchEventListener([&r, shy](engine::Ref*, Type type) {
                        r.events.push_back(std::string("shy ") + name(type));
                        shy->setTouchEnabled(false);
                    });
                    s->addChild(below);
                    s->addChild(shy);
                },
                {"shy began", "below began", "below ended", "below click"}},
        TapCase{"a widget under a scaled parent is hit in its world box",
                [](engine::Scene* s, Recorder& r) {
                    // The parent's scale applies to both position and size: 20 * 2 = 40 and (20 +
                    // 10) * 2 = 60. Unscaled, the box would be 20..30 and the tap at 50 would miss
                    // it.
                    engine::Node* holder = engine::Node::create();
                    holder->setScale(2);
                    Widget* small = box("small", 20, 20);
                    small->setContentSize({10, 10});        // world box 40..60
                    r.watch(small);
                    holder->addChild(small);
                    s->addChild(holder);
                },
                {"small began", "small ended", "small click"}},
        TapCase{"a touch outside the box reaches nobody",
                [](engine::Scene* s, Recorder& r) {
                    // This box covers 200..300, well away from the tap at 50.
                    Widget* away = box("away", 200, 200);
                    r.watch(away);
                    s->addChild(away);
                },
                {}}));

TEST_F(WidgetTouchTest, LiftedOutsideIsCancelledAndMovesReportWhetherInside) {
    Recorder recorder;
    Widget* widget = box("w");
    recorder.watch(widget);
    scene->addChild(widget);
    std::vector<bool> inside;
    // Replaces the touch listener set by watch() but leaves its click listener in place. The
    // expected list without "w click" therefore also shows that lifting outside gives no click.
    widget->addTouchEventListener([&](engine::Ref*, Type type) {
        recorder.events.push_back(name(type));
        // The highlight is read during the move itself: x = 60 lies within 0..100 and gives true,
        // x = 150 gives false.
        if (type == Type::MOVED) inside.push_back(widget->isHighlighted());
    });
    down(50, 50);
    move(60, 60);
    move(150, 60);
    up(150, 60);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "moved", "moved", "cancelled"}));
    EXPECT_EQ(inside, (std::vector<bool>{true, false}));
    EXPECT_EQ(widget->getTouchBeganPosition(), engine::Vec2(50, 50));
    EXPECT_EQ(widget->getTouchMovePosition(), engine::Vec2(150, 60));
    EXPECT_EQ(widget->getTouchEndPosition(), engine::Vec2(150, 60));
}

TEST_F(WidgetTouchTest, TouchTurnedOffMidTouchCancelsAtOnceAndEndsTheTouch) {
    // Runs the same sequence for both switches, setTouchEnabled first and then setEnabled.
    for (bool byEnabled : {false, true}) {
        Recorder recorder;
        Widget* widget = box(byEnabled ? "disabled" : "touch-off");
        recorder.watch(widget);
        scene->addChild(widget);
        down(50, 50);
        if (byEnabled) {
            widget->setEnabled(false);
        } else {
            widget->setTouchEnabled(false);
        }
        const std::string n = widget->getName();
        EXPECT_EQ(recorder.events, (std::vector<std::string>{n + " began", n + " cancelled"}));
        // The finger is still down as far as the dispatcher knows, but the widget has already had
        // its one cancel, so the count must stay at two.
        move(55, 55);
        up(55, 55);
        EXPECT_EQ(recorder.events.size(), 2u) << n;
        // The recorder ends with this pass while the widget's callbacks still point to it, so the
        // widget leaves the scene first.
        widget->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, BindingReplacesTheCallbackEvenFromInsideIt) {
    Widget* widget = box("w");
    scene->addChild(widget);
    std::vector<std::string> events;
    widget->addTouchEventListener([&](engine::Ref*, Type type) {
        events.push_back(std::string("first ") + name(type));
        // The swap happens while the first callback is still running, so the widget must cope with
        // its listener changing in the middle of a call. The new one takes over from the next
        // event, here "ended" of the same tap.
        widget->addTouchEventListener([&](engine::Ref*, Type t) { events.push_back(std::string("second ") + name(t)); });
    });
    tap(50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"first began", "second ended"}));
}

TEST_F(WidgetTouchTest, WidgetRemovedInItsOwnCallbackStaysAliveUntilItReturns) {
    Widget* widget = box("w");
    scene->addChild(widget);
    int ended = 0;
    widget->addClickEventListener([&](engine::Ref* sender) {
        static_cast<Widget*>(sender)->removeFromParent();
        ++ended;
        // Reads the widget after the scene has let go of it, which works only if the touch code
        // holds its own reference during the callback.
        EXPECT_EQ(static_cast<Widget*>(sender)->getName(), "w");
    });
    tap(50, 50);
    EXPECT_EQ(ended, 1);
    // The widget is no longer in the scene, so a second tap must not raise the count.
    tap(50, 50);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTouchTest, AWidgetAddedAgainAfterCleanupTakesTouchesAgain) {
    Recorder recorder;
    // The reference pointer keeps the widget alive between its removal and the second addChild,
    // when no parent holds it.
    engine::RefPtr<Widget> widget(box("w"));
    recorder.watch(widget.get());
    scene->addChild(widget.get());
    widget->removeFromParent();
    scene->addChild(widget.get());
    tap(50, 50);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"w began", "w ended", "w click"}));
}

TEST_F(WidgetTouchTest, ButtonsTakeTouchesByDefaultPlainWidgetsDoNot) {
    EXPECT_TRUE(engine::ui::Button::create()->isTouchEnabled());
    EXPECT_FALSE(Widget::create()->isTouchEnabled());
    EXPECT_FALSE(engine::ui::ImageView::create()->isTouchEnabled());
    EXPECT_TRUE(Widget::create()->isSwallowTouches());
}
