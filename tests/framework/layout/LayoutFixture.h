#pragma once
// The play scene in the states a player meets (each room facing each way, the menu open, each
// mini-game pushed), each checked with layoutcheck::check for the band the host reports.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ClearScene.h"
#include "app/NativeLauncher.h"
#include "app/TitleScene.h"
#include "chapters/beach/Opening5.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/hotel_day/Opening3.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/Cardboard2.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/FrameLayer.h"
#include "framework/GameLayer.h"
#include "framework/GameManager.h"
#include "framework/PictureOpening.h"
#include "framework/SceneManager.h"
#include "framework/layout/CloseUpCases.h"
#include "framework/layout/ScreenCheck.h"
#include "framework/play/PlayFixture.h"
#include "minigames/DangoPuzzle.h"
#include "minigames/DrawObjGame.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"
#include "ui/ItemListLayer.h"
#include "ui/MenuLayer.h"

namespace layouttest {

using playtest::Progress;

// The menu's buttons and the panels they open over it.
inline constexpr std::pair<const char*, const char*> PANELS[] = {
    {"memo", "MemoLayer"}, {"setting", "SettingLayer"}, {"hint", "HintViewLayer"}};

class LayoutTest : public playtest::PlayTest {
protected:
    // What the chapter whose room it is starts from: the items and conditions of the chapters
    // before it (the tutorial's and the night town's, none).
    static Progress chapterStart(Room room) {
        switch (room) {
            case Room::NIGHT_TOWN:
            case Room::TUTORIAL: return {};
            case Room::HOTEL_NIGHT: return {{ItemIds::WING_PEN_INK}, {}};
            case Room::HOTEL_DAY: return {{ItemIds::WING_PEN_INK}, {ConditionIds::DRAWER_CLOCK_SOLVED}};
            case Room::DAY_TOWN:
                return {{ItemIds::WING_PEN_INK, ItemIds::HANDSET}, {ConditionIds::DRAWER_CLOCK_SOLVED}};
            case Room::BEACH:
                return {{ItemIds::WING_PEN_INK, ItemIds::HANDSET, ItemIds::NIPPER}, {ConditionIds::DRAWER_CLOCK_SOLVED}};
            case Room::EVENING_TOWN: return {{}, {ConditionIds::STORY_CLEARED, ConditionIds::HOW_TO_MOVE_SHOWN}};
        }
        return {};
    }
    // The base's items and conditions, then the case's own.
    static Progress withBase(Progress base, const Progress& own) {
        base.used.insert(base.used.end(), own.used.begin(), own.used.end());
        base.completed.insert(base.completed.end(), own.completed.begin(), own.completed.end());
        return base;
    }
    // The story cleared as its last chapter leaves it: the beach's start, the bonus stage reached.
    static Progress storyCleared() { return withBase(chapterStart(Room::BEACH), chapterStart(Room::EVENING_TOWN)); }

    // Called after each fresh start, before the play scene is built: the host variant sets the
    // band and the tablet flag here.
    virtual void configureHost() {}

    // got: items picked up before, not used unless the progress says so.
    GameScene* start(const Progress& progress, const std::vector<int>& got = {}) {
        restart();
        configureHost();
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        GameScene* game = play(progress);
        seconds(2.0);
        return game;
    }

    void TearDown() override {
        TutorialSentence::count = 0;
        playtest::PlayTest::TearDown();
    }

    // The tutorial room as a player first meets it: the offer taken, its first coach mark read and
    // tapped away, the header and footer shown.
    GameScene* startTutorial() {
        TutorialSentence::count = 0;
        restart();
        configureHost();
        GameScene* game = play({}, false);
        seconds(1.0);
        engine::Driver::Result yes = engine::Driver().tap("GameScene/FrameLayer/frame/Yes");
        EXPECT_TRUE(yes) << yes.message;
        seconds(4.2);
        engine::Driver::Result mark = engine::Driver().tap("GameScene/TutorialSentence/1");
        EXPECT_TRUE(mark) << mark.message;
        seconds(0.6);
        return game;
    }

    static void expectReachable(float band, int atLeast, engine::Node* root = nullptr) {
        const layoutcheck::Report report = layoutcheck::check(band, root);
        EXPECT_GE(report.checked, atLeast);
        expectNoFaults(report);
    }

    // One control only (a piece of a row, a drop target): on the screen and taken at its centre.
    static void expectTakeable(float band, engine::ui::Widget* widget) {
        layoutcheck::Report report;
        layoutcheck::checkControl(band, widget, report);
        expectNoFaults(report);
    }

    static void expectNoFaults(const layoutcheck::Report& report) {
        for (const std::string& fault : report.offScreen) ADD_FAILURE() << "off the screen: " << fault;
        for (const std::string& fault : report.covered) ADD_FAILURE() << "covered: " << fault;
    }

    // A mini-game's tutorial pages tapped through on its dark overlay.
    void readPages(GameLayer* miniGame) {
        for (int page = 0; miniGame && page < 12; ++page) {
            engine::ui::ImageView* overlay = miniGame->getBlackOverlay();
            if (!overlay || !overlay->isVisible() || !overlay->isTouchEnabled() || overlay->getOpacity() == 0) break;
            tap(engine::Driver::worldCentre(overlay));
            seconds(1.5);
        }
    }

    static bool shown(const engine::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }

    // The first level or page a choice panel offers: its shown, touch-enabled button "1".
    static engine::Node* firstChoice(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            auto* widget = dynamic_cast<engine::ui::Widget*>(child);
            if (widget && widget->getName() == "1" && widget->isTouchEnabled()) return widget;
            if (engine::Node* found = firstChoice(child)) return found;
        }
        return nullptr;
    }

    static bool overlap(const layoutcheck::Box& a, const layoutcheck::Box& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    }

    // A tap anywhere on one of the mini-game's own buttons reaches it, not the bar's menu or the
    // footer's buttons (its full-screen overlay and board are left out: the bars lie over them).
    static void expectApart(GameLayer* miniGame, GameScene* game, bool headerButtonsOnly) {
        std::vector<engine::ui::Widget*> own;
        if (headerButtonsOnly) {
            for (engine::ui::Widget* button : {miniGame->getHintButton(), miniGame->getRestartButton(),
                                               static_cast<engine::ui::Widget*>(miniGame->getSkipButton())})
                if (button && shown(button)) own.push_back(button);
        } else {
            layoutcheck::collectControls(miniGame, own);
        }
        engine::Node* sceneButtons[] = {game->getItemListLayer()->menu, game->backButton, game->leftButton,
                                        game->rightButton};
        for (engine::ui::Widget* widget : own) {
            const layoutcheck::Box a = layoutcheck::worldBox(widget);
            if (a.right - a.left >= layoutcheck::SCREEN_WIDTH / 2) continue;
            for (engine::Node* other : sceneButtons) {
                if (!shown(other)) continue;
                const layoutcheck::Box b = layoutcheck::worldBox(other);
                EXPECT_FALSE(overlap(a, b)) << layoutcheck::label(widget) << " " << layoutcheck::describe(a)
                                            << " overlaps " << layoutcheck::label(other) << " "
                                            << layoutcheck::describe(b);
            }
        }
    }

    void checkRooms(float band) {
        struct Case {
            const char* name;
            Progress progress;
        };
        const Case cases[] = {
            {"night town", {}},
            {"hotel at night", {{1032}, {}}},
            {"hotel by day", {{1032}, {2084}}},
            {"day town", {{1032, 1061}, {2084}}},
            {"beach", {{1032, 1061, 1082}, {2084}}},
            {"evening town", {{1032, 1061, 1082}, {2084, 2002, 2003}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            GameScene* game = start(c.progress);
            ASSERT_NE(game, nullptr);
            ASSERT_TRUE(game->header->isVisible()) << "the bar is part of what is checked";
            // Each of the four walls, turned to through the footer's right arrow.
            for (int wall = 0; wall < 4; ++wall) {
                SCOPED_TRACE("wall " + std::to_string(wall));
                expectReachable(band, 2);
                if (!game->rightButton->isVisible()) break;
                tap(engine::Driver::worldCentre(game->rightButton));
                seconds(1.5);
            }
        }
    }

    void checkMenu(float band) {
        GameScene* game = start({});
        ASSERT_NE(game, nullptr);
        tap(engine::Driver::worldCentre(game->getItemListLayer()->menu));
        seconds(1.0);
        engine::Node* menu = engine::Driver::findByName("MenuLayer");
        ASSERT_NE(menu, nullptr) << "the bar's menu button opened the menu";
        // The menu is modal: what lies under it is meant to be out of reach.
        expectReachable(band, 5, menu->getParent());
    }

    // Each mini-game pushed onto the night town (story) and onto the evening town (story cleared:
    // the games' replay mode, with level choice), its tutorial pages tapped through, then its own
    // buttons, the bar's menu and the back button checked.
    // A panel the open menu opens over itself through one of its buttons: its own controls.
    void checkMenuPanel(float band, const char* button, const char* panel) {
        GameScene* game = start({});
        ASSERT_NE(game, nullptr);
        tap(engine::Driver::worldCentre(game->getItemListLayer()->menu));
        seconds(1.0);
        engine::Node* menu = engine::Driver::findByName("MenuLayer");
        ASSERT_NE(menu, nullptr);
        engine::Node* opener = findNamed(menu, button);
        ASSERT_NE(opener, nullptr) << button;
        tap(engine::Driver::worldCentre(opener));
        seconds(1.5);
        engine::Node* opened = findNamed(engine::Driver::runningScene(), panel);
        ASSERT_NE(opened, nullptr) << panel << " opened by the menu's " << button;
        expectReachable(band, 1, opened);
    }

    // The first start: the tutorial offer's dialog.
    void checkFirstStart(float band) {
        restart();
        configureHost();
        GameScene* game = play({}, false);
        ASSERT_NE(game, nullptr);
        seconds(1.5);
        auto* dialog = dynamic_cast<FrameLayer*>(findNamed(game, "FrameLayer"));
        if (!dialog) {
            for (engine::Node* child : game->getChildren())
                if (auto* frame = dynamic_cast<FrameLayer*>(child)) dialog = frame;
        }
        ASSERT_NE(dialog, nullptr) << "the tutorial offer";
        expectReachable(band, 2, dialog);
    }

    // An item in the bar, selected and opened in its close-up by two taps on its slot.
    void checkItemView(float band) {
        GameScene* game = start({});
        ASSERT_NE(game, nullptr);
        ItemListLayer* bar = game->getItemListLayer();
        bar->addItem(ItemIds::EFFECTOR, false);
        seconds(0.1);
        ASSERT_TRUE(bar->itemBtns.at(0)->isVisible());
        tap(engine::Driver::worldCentre(bar->itemBtns.at(0)));
        seconds(0.5);
        tap(engine::Driver::worldCentre(bar->itemBtns.at(0)));
        seconds(1.5);
        engine::Node* closeUp = findNamed(game, "ItemViewLayer");
        ASSERT_NE(closeUp, nullptr) << "the second tap opened the close-up";
        // The close-up blocks the room below it; its own buttons and the bar (items are dragged
        // onto it) stay in reach.
        expectReachable(band, 2, closeUp);
        expectReachable(band, 2, game->header);
    }

    // The first and last ids of the item table: every item a player may hold.
    static constexpr int FIRST_ITEM = ItemIds::Range::FIRST;
    static constexpr int LAST_ITEM = ItemIds::Range::LAST_COLLECTIBLE;

    // The close-up's drop targets: every shown widget's drop box (as the drop test takes it: from
    // its position, size x scale, in its parent's space) probed at its centre as a drag from a slot
    // lets go there, with each item held in turn. Where the close-up takes one, that point lies
    // on the screen, where the player sees the widget, and no control of the bars lies over it.
    static void expectDropTargetsReachable(float band, ObjectLayer* layer, GameScene* game) {
        ItemListLayer* bar = game->getItemListLayer();
        std::vector<engine::ui::Widget*> widgets;
        collectWidgets(layer, widgets);
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        const ItemManager::ItemType held = bar->currentItemType;
        const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
        bar->isSlotTouch = true;
        for (engine::ui::Widget* widget : widgets) {
            const engine::Size size(widget->getContentSize().width * widget->getScaleX(),
                                    widget->getContentSize().height * widget->getScaleY());
            if (size.width <= 0 || size.height <= 0) continue;
            const engine::Vec2 point = widget->getParent()->convertToWorldSpace(
                widget->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
            GameManager::getInstance()->touchPoint = point;
            int taken = 0;
            for (int id = FIRST_ITEM; id <= LAST_ITEM && !taken; ++id) {
                bar->currentItemType = id;
                if (layer->canMix()) taken = id;
            }
            if (!taken) continue;
            // The drop may have met another target's box: the widget is one only when the close-up
            // takes nothing there once the widget's own box is moved away (its children kept in
            // their places on the screen).
            bar->currentItemType = taken;
            const engine::Vec2 away(100000, 100000);
            const engine::Vec2 place = widget->getPosition();
            const engine::Vec2 back(-away.x / widget->getScaleX(), -away.y / widget->getScaleY());
            std::vector<std::pair<engine::Node*, engine::Vec2>> children;
            for (engine::Node* child : widget->getChildren()) children.emplace_back(child, child->getPosition());
            widget->setPosition(place + away);
            for (const auto& [child, at] : children) child->setPosition(at + back);
            const bool elsewhere = layer->canMix();
            for (const auto& [child, at] : children) child->setPosition(at);
            widget->setPosition(place);
            if (elsewhere) continue;
            const std::string what = layoutcheck::label(widget) + " (item " + std::to_string(taken) + ") at (" +
                                     std::to_string(point.x) + "," + std::to_string(point.y) + ")";
            // Taken all over the picture the player sees, a little in from its edges.
            const layoutcheck::Box seen = layoutcheck::worldBox(widget);
            const float inX = std::min(2.0f, (seen.right - seen.left) / 4);
            const float inY = std::min(2.0f, (seen.top - seen.bottom) / 4);
            for (const engine::Vec2& corner : {engine::Vec2(seen.left + inX, seen.bottom + inY),
                                               engine::Vec2(seen.right - inX, seen.bottom + inY),
                                               engine::Vec2(seen.left + inX, seen.top - inY),
                                               engine::Vec2(seen.right - inX, seen.top - inY)}) {
                GameManager::getInstance()->touchPoint = corner;
                EXPECT_TRUE(layer->canMix()) << "a drop on " << what << " is refused at (" << corner.x << ","
                                             << corner.y << ") of its picture " << layoutcheck::describe(seen);
            }
            EXPECT_TRUE(point.x >= 0 && point.x <= layoutcheck::SCREEN_WIDTH && point.y >= band &&
                        point.y <= layoutcheck::SCREEN_HEIGHT - band)
                << "the drop on " << what << " lies off the screen";
            for (const engine::EventListenerTouchOneByOne* listener : dispatcher->getTouchClaimersAt(point)) {
                if (!listener->isSwallowTouches()) continue;
                for (const engine::Node* n = listener->getAssociatedNode(); n; n = n->getParent())
                    EXPECT_FALSE(n == game->header || n == game->footer)
                        << "the drop on " << what << " lies under " << layoutcheck::label(listener->getAssociatedNode());
                break;
            }
        }
        bar->currentItemType = held;
        bar->isSlotTouch = false;
        GameManager::getInstance()->touchPoint = finger;
    }

    // Every shown widget below the node.
    static void collectWidgets(engine::Node* node, std::vector<engine::ui::Widget*>& widgets) {
        if (!node->isVisible()) return;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widgets.push_back(widget);
        for (engine::Node* child : node->getChildren()) collectWidgets(child, widgets);
    }

    // Each close-up and lock of the folder pushed over its room, with the case's progress, in the
    // play scene: its own controls, its drop targets and the bars over it, all on the screen and
    // in reach.
    void checkCloseUps(float band, Folder folder) {
        for (const CloseUpCase& c : closeUpCases(folder)) {
            SCOPED_TRACE(c.name);
            GameScene* game = nullptr;
            if (roomOf(folder) == Room::TUTORIAL) {
                // The tutorial room starts every tutorial afresh: the progress comes after it.
                game = startTutorial();
                setProgress(c.progress, false);
            } else {
                game = start(withBase(chapterStart(roomOf(folder)), c.progress), c.got);
            }
            ASSERT_NE(game, nullptr);
            ObjectLayer* layer = c.create();
            ASSERT_NE(layer, nullptr);
            game->addObjectLayer(layer);
            seconds(1.5);
            ASSERT_EQ(game->getCurrentObjectLayer(), layer) << "the close-up stays on top";
            if (c.prepare) {
                c.prepare(layer);
                ASSERT_EQ(game->getCurrentObjectLayer(), layer) << "the close-up stays on top of its own touches";
            }
            std::vector<engine::ui::Widget*> own;
            layoutcheck::collectControls(layer, own);
            EXPECT_GE(static_cast<int>(own.size()), c.controls) << "the close-up's own controls shown";
            // Its own controls, then the bars over it: the bar's menu and the footer's back button.
            // (The tutorial's skip button is the room's, placed by its text's width.)
            expectReachable(band, c.controls, layer);
            expectReachable(band, 1, game->header);
            expectReachable(band, 1, game->footer);
            expectDropTargetsReachable(band, layer, game);
        }
    }

    // scene only: check the play scene's own bars and how the mini-game's header buttons (hint,
    // restart, skip) keep clear of them, not the mini-game's own board.
    void checkMiniGames(float band, bool sceneOnly = false) {
        struct Case {
            const char* name;
            std::function<ObjectLayer*()> create;
        };
        const Case cases[] = {
            {"TowerOfHanoi", [] { return TowerOfHanoi::create(); }},
            {"YadokariWalk", [] { return YadokariWalk::create(); }},
            {"DrawObjGame", [] { return DrawObjGame::create(); }},
            {"EffectorGame", [] { return EffectorGame::create(); }},
            {"HaxagonPuzzle", [] { return HaxagonPuzzle::create(); }},
            {"DangoPuzzle", [] { return DangoPuzzle::create(); }},
            {"Cardboard2", [] { return Cardboard2::create(); }},
        };
        for (const bool cleared : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cleared ? " after the story" : " in the story"));
            GameScene* game = start(cleared ? storyCleared() : Progress{});
            ASSERT_NE(game, nullptr);
            ObjectLayer* layer = c.create();
            ASSERT_NE(layer, nullptr);
            game->addObjectLayer(layer);
            seconds(2.0);
            auto* miniGame = dynamic_cast<GameLayer*>(layer);
            readPages(miniGame);
            seconds(1.5);
            // A level choice that opens over the game in replay mode: the first level is taken.
            for (const char* panel : {"alart", "level"}) {
                engine::Node* choice = findNamed(layer, panel);
                engine::Node* first = choice && shown(choice) ? firstChoice(choice) : nullptr;
                if (!first) continue;
                if (!sceneOnly) expectReachable(band, 2, choice);
                tap(engine::Driver::worldCentre(first));
                seconds(4.0);
            }
            if (sceneOnly) {
                expectReachable(band, 1, game->header);
                expectReachable(band, 0, game->footer);
            } else {
                expectReachable(band, 2);
            }
            if (miniGame) expectApart(miniGame, game, sceneOnly);
        }
    }

    // Each chapter's opening on the play scene of its chapter (those after the first started by a
    // tap on their first panel): once it runs, its skip button, faded in, lies on the screen in
    // reach.
    void checkOpenings(float band) {
        struct Case {
            const char* name;
            Room chapter;
            int seen;
            bool tapToStart;
        };
        const Case cases[] = {
            {"Opening1", Room::NIGHT_TOWN, ConditionIds::NIGHT_TOWN_OPENING_SEEN, false},
            {"Opening2", Room::HOTEL_NIGHT, ConditionIds::HOTEL_NIGHT_OPENING_SEEN, true},
            {"Opening3", Room::HOTEL_DAY, ConditionIds::HOTEL_DAY_OPENING_SEEN, true},
            {"Opening4", Room::DAY_TOWN, ConditionIds::DAY_TOWN_OPENING_SEEN, true},
            {"Opening5", Room::BEACH, ConditionIds::BEACH_OPENING_SEEN, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            restart();
            configureHost();
            setProgress(chapterStart(c.chapter), false);
            for (int id : OPENINGS_DONE)
                if (id != c.seen) ProgressManager::getInstance()->getCondition(id)->complate();
            GameScene* game = startPlay();
            ASSERT_NE(game, nullptr);
            seconds(1.5);
            auto* opening = dynamic_cast<PictureOpening*>(game->getCurrentObjectLayer());
            ASSERT_NE(opening, nullptr) << "the chapter starts on its opening";
            if (c.tapToStart) {
                const engine::Driver::Result started = engine::Driver().tap(engine::Driver::worldCentre(opening->views.at(0)));
                ASSERT_TRUE(started) << started.message;
            }
            seconds(PictureOpening::SKIP_WAIT + PictureOpening::SKIP_FADE_IN + 0.2);
            auto* skip = dynamic_cast<engine::ui::Widget*>(findNamed(opening, "skip"));
            ASSERT_NE(skip, nullptr);
            ASSERT_TRUE(shown(skip) && skip->isTouchEnabled() && skip->getOpacity() == 255)
                << "the skip button is up once the opening runs";
            expectTakeable(band, skip);
        }
    }

    // The clear scene: its message once it takes taps, then the bonus notice its tap opens (not
    // every collectible found).
    void checkClearScene(float band) {
        restart();
        configureHost();
        auto* clear = dynamic_cast<ClearScene*>(fwtest::FrameworkTest::start(SceneManager::CLEAR));
        ASSERT_NE(clear, nullptr);
        seconds(14.0);
        ASSERT_TRUE(clear->getMessage()->isTouchEnabled()) << "the message takes taps by now";
        expectTakeable(band, clear->getMessage());
        tap(engine::Driver::worldCentre(clear->getMessage()));
        seconds(1.0);
        FrameLayer* notice = nullptr;
        for (engine::Node* child : clear->getChildren())
            if (auto* frame = dynamic_cast<FrameLayer*>(child)) notice = frame;
        ASSERT_NE(notice, nullptr) << "the bonus notice";
        expectReachable(band, 1, notice);
    }

    // The title of the cleared story: its select panel, the restart question its first button
    // opens, and the mini-games' panel its third opens, each with its way back.
    void checkTitlePanels(float band) {
        struct Case {
            const char* open;
            const char* panel;
            int controls;
        };
        for (const Case& c : {Case{nullptr, "select", 3}, Case{"select/1", "restart", 2},
                              Case{"select/3", "minigame", TitleScene::MINIGAME_COUNT + 1}}) {
            SCOPED_TRACE(c.panel);
            restart();
            configureHost();
            ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
            ASSERT_NE(dynamic_cast<TitleScene*>(fwtest::FrameworkTest::start(SceneManager::TITLE)), nullptr);
            seconds(8.0);
            const engine::Driver::Result toSelect = engine::Driver().tap("TitleScene/fade");
            ASSERT_TRUE(toSelect) << toSelect.message;
            seconds(1.1);
            if (c.open) {
                const engine::Driver::Result opened = engine::Driver().tap(std::string("TitleScene/") + c.open);
                ASSERT_TRUE(opened) << opened.message;
                seconds(2.1);
            }
            engine::Node* panel = engine::Driver::find(std::string("TitleScene/") + c.panel);
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(shown(panel));
            expectReachable(band, c.controls, panel);
        }
    }

    // The bonus stage's two rooms pushed over the evening town, as its ice shop and its fence do,
    // each facing each way: their own spots and the bars, all on the screen and in reach.
    void checkEveningRooms(float band) {
        struct Case {
            const char* name;
            std::function<ObjectLayer*()> create;
        };
        const Case cases[] = {{"HotelEvening25_28", [] { return HotelEvening25_28::create(); }},
                              {"BeachEvening_29_33", [] { return BeachEvening_29_33::create(); }}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            GameScene* game = start(storyCleared());
            ASSERT_NE(game, nullptr);
            ObjectLayer* room = c.create();
            ASSERT_NE(room, nullptr);
            game->addObjectLayer(room);
            seconds(1.5);
            ASSERT_EQ(game->getCurrentObjectLayer(), room);
            for (int wall = 0; wall < 4; ++wall) {
                SCOPED_TRACE("wall " + std::to_string(wall));
                expectReachable(band, 2);
                ASSERT_TRUE(shown(game->rightButton)) << "a room turns";
                tap(engine::Driver::worldCentre(game->rightButton));
                seconds(1.5);
            }
        }
    }

    // The hexagon puzzle's board filled piece by piece in its solution order (each piece dropped
    // so that its first hexagon lands on its cell): before every drop, each piece still in the row
    // lies on the screen and a finger on it takes it, not a piece already on the board, the bar's
    // menu or the header's buttons.
    void checkHexagonRow(float band) {
        GameScene* game = start({}, {ItemIds::DISH_BROKEN});
        ASSERT_NE(game, nullptr);
        HaxagonPuzzle* puzzle = HaxagonPuzzle::create();
        ASSERT_NE(puzzle, nullptr);
        game->addObjectLayer(puzzle);
        seconds(2.0);
        readPages(puzzle);
        ASSERT_EQ(puzzle->getPieces().size(), static_cast<size_t>(HaxagonPuzzle::MAX_PIECES));
        for (engine::ui::ImageView* piece : puzzle->getPieces()) {
            SCOPED_TRACE(piece->getName() + " next");
            for (engine::ui::ImageView* waiting : puzzle->getPieces())
                if (puzzle->getStatuses().at(waiting->getName()).name.empty()) expectTakeable(band, waiting);
            engine::ui::ImageView* cell = puzzle->getCells()[static_cast<size_t>(
                puzzle->getStatuses().at(piece->getName()).cells.front())];
            // The piece rides 80 above the finger and stands 100 above its first hexagon.
            const engine::Vec2 drop = cell->getParent()->convertToWorldSpace(cell->getPosition()) + engine::Vec2(0, 20);
            const engine::Driver::Result dragged = engine::Driver().drag(engine::Driver::worldCentre(piece), drop, 8);
            ASSERT_TRUE(dragged) << dragged.message;
            frames(1);
            ASSERT_FALSE(puzzle->getStatuses().at(piece->getName()).name.empty()) << "it snapped onto its cell";
        }
    }
};

}  // namespace layouttest
