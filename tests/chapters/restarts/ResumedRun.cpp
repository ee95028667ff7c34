#include "ResumedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <utility>

#include "HostOutput.h"
#include "HostRun.h"
#include "KnownWays.h"
#include "WaiterCalls.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"
#include "framework/FrameLayer.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/RoomLayer.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"

namespace restarts {

using host::ScriptCommand;

namespace {

// The first node below `root` (itself included, depth first) that passes the test, without the
// driver's log line when there is none.
engine::Node* findWhere(engine::Node* root, const std::function<bool(engine::Node*)>& test) {
    if (!root || test(root)) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findWhere(child, test)) return found;
    return nullptr;
}

engine::Node* findQuietly(engine::Node* root, const std::string& name) {
    return findWhere(root, [&name](engine::Node* node) { return node->getName() == name; });
}

template <typename T>
T* findOfType(engine::Node* root) {
    return static_cast<T*>(findWhere(root, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
}

// A shown node by name below `root` (itself and every node above it shown).
const engine::Node* findShown(const engine::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    for (const engine::Node* child : root->getChildren()) {
        if (child->isVisible() && child->getName() == name) return child;
        if (const engine::Node* found = findShown(child, name)) return found;
    }
    return nullptr;
}

// Whether the node shows: it and every node above it visible.
bool isShown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

bool inTransition() { return engine::Director::getInstance()->isInTransition(); }

// The depth GameManager puts its input blocks at, over everything of the play scene.
constexpr int BLOCK_DEPTH = 1000;

bool titleTakesTaps() {
    if (SceneManager::getInstance()->getSceneType() != SceneManager::TITLE || inTransition()) return false;
    auto* fade = dynamic_cast<engine::ui::Widget*>(findQuietly(SceneManager::getInstance()->getMainLayer(), "fade"));
    return fade && fade->isTouchEnabled();
}

GameScene* playScene() {
    return inTransition() ? nullptr : dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
}

bool stepUntil(const std::function<bool()>& test, double seconds) {
    engine::Driver driver;
    for (long i = std::lround(seconds * 60.0); i > 0; --i) {
        if (test()) return true;
        driver.step();
    }
    return test();
}

// The first lines that differ, for a report.
std::string skeletonDifference(const std::string& wanted, const std::string& shown) {
    const std::vector<std::string> a = playwalk::split(wanted, '\n');
    const std::vector<std::string> b = playwalk::split(shown, '\n');
    std::string out;
    int n = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) && n < 4; ++i) {
        const std::string x = i < a.size() ? a[i] : "-";
        const std::string y = i < b.size() ? b[i] : "-";
        if (x == y) continue;
        out += (n++ ? "; " : "") + std::string("there ") + x + ", now " + y;
    }
    return out;
}

bool onTitle(const GamePoint& point) { return point.scene.rfind("title", 0) == 0; }
bool onPlay(const GamePoint& point) { return point.scene.rfind("play", 0) == 0; }

std::string& waiterOf(bool night) { return night ? TableView1::WaiterPosition : Restaurant13::WaiterPosition; }
const std::string& waiterAt(const GamePoint& point, bool night) { return night ? point.nightWaiter : point.dayWaiter; }

}  // namespace

ResumedRun::ResumedRun(const ReferenceRun& reference, const std::vector<ScriptCommand>& commands,
                       const std::vector<std::string>& lines, std::string folder, Plan plan)
    : reference(reference), commands(commands), lines(lines), folder(std::move(folder)), plan(std::move(plan)) {}

bool ResumedRun::fail(const std::string& why) {
    resumeError = why;
    return false;
}

double ResumedRun::waitsAfter(size_t action) const {
    double seconds = 0.0;
    for (size_t i = action + 1; i < commands.size() && !isPlayerAction(commands[i]); ++i) {
        if (commands[i].kind == ScriptCommand::Kind::WAIT) seconds += commands[i].seconds;
        if (commands[i].kind == ScriptCommand::Kind::FRAMES) seconds += commands[i].count / 60.0;
    }
    return seconds;
}

bool ResumedRun::tapPath(const std::string& path) {
    note("tap " + path);
    ScriptCommand tap;
    tap.kind = ScriptCommand::Kind::TAP;
    tap.path = path;
    waitForTap(tap, 0, GamePoint::NONE);
    const engine::Driver::Result result = engine::Driver().tap(path);
    if (!result) return fail("tap " + path + ": " + result.message);
    return true;
}

bool ResumedRun::replay(size_t action) {
    const ScriptCommand& command = commands[action];
    note("line " + std::to_string(command.line) + ": " + lines[static_cast<size_t>(command.line - 1)]);
    std::ostringstream sink;
    host::HostOutput out(sink, sink, true);
    std::string error;
    engine::Driver driver;
    waitForTap(command, command.line, action);
    if (!host::HostRun::runCommand(driver, command, out, error))
        return fail("line " + std::to_string(command.line) + " again: " + error);
    driver.advance(waitsAfter(action));
    return true;
}

bool ResumedRun::enter() {
    const GamePoint& target = reference.points[plan.resume];
    // Where the player goes first: where the script stood, or the play scene whose sequence the
    // app ended inside.
    const size_t entry = plan.through != GamePoint::NONE ? plan.through : plan.resume;
    if (!stepUntil(titleTakesTaps, 40.0)) return fail("the title never took a tap after the start");
    // The title's taps that led there: those before it on the title, or those that led into the
    // play scene it stood on.
    size_t end = entry;
    if (!onTitle(reference.points[entry])) {
        while (end > 0 && onPlay(reference.points[end - 1])) --end;
    }
    size_t start = end;
    while (start > 0 && onTitle(reference.points[start - 1])) --start;
    for (size_t i = start; i < end; ++i)
        if (isPlayerAction(commands[i]) && !replay(i)) return false;
    if (plan.through != GamePoint::NONE && !settle(target)) return false;
    if (!onPlay(target)) return true;
    if (!stepUntil([] { return playScene() != nullptr; }, 40.0)) return fail("the play scene never came");
    engine::Driver().advance(1.0);
    GameScene* game = playScene();
    // The tutorial offer of a game whose tutorial was not left: the script took it (unless it is
    // where the script stood).
    if (target.stack.empty()) return true;
    auto offerShown = [] {
        GameScene* scene = playScene();
        return scene ? findOfType<FrameLayer>(scene) : nullptr;
    };
    // The offer comes a second after the play scene, unless a room does.
    stepUntil([&] { return offerShown() || (playScene() && !playScene()->getObjectLayers().empty()); }, 5.0);
    game = playScene();
    if (game && game->getObjectLayers().empty()) {
        if (FrameLayer* offer = offerShown(); offer && offer->getYesButton()) {
            note("the tutorial offer, answered Yes");
            const engine::Driver::Result result = engine::Driver().tap(engine::Driver::worldCentre(offer->getYesButton()));
            if (!result) return fail("the tutorial offer's Yes: " + result.message);
        }
    }
    if (!stepUntil([] { return playScene() && !playScene()->getObjectLayers().empty(); }, 10.0))
        return fail("the play scene shows no room");
    engine::Driver().advance(2.0);
    return true;
}

bool ResumedRun::turnTopTo(int wall) {
    engine::Driver driver;
    const GamePoint now = GamePoint::capture();
    if (now.stack.empty() || !now.stack.back().room) return true;
    const int turns = (wall - now.stack.back().wall + RoomLayer::WALLS) % RoomLayer::WALLS;
    for (int i = 0; i < (turns == 3 ? 1 : turns); ++i) {
        if (!tapPath(turns == 3 ? "GameScene/footer/left" : "GameScene/footer/right")) return false;
        driver.advance(1.5);
    }
    return true;
}

bool ResumedRun::runItemStep(ScriptCommand::Kind kind, int item) {
    ScriptCommand step;
    step.kind = kind;
    step.item = item;
    note((kind == ScriptCommand::Kind::OPEN_ITEM ? "open " : "select ") + std::to_string(item));
    std::ostringstream sink;
    host::HostOutput out(sink, sink, true);
    std::string error;
    engine::Driver driver;
    if (!host::HostRun::runCommand(driver, step, out, error)) {
        note("  refused: " + error);
        return false;
    }
    driver.advance(1.0);
    return true;
}

std::vector<size_t> ResumedRun::pushersOf(const GamePoint& target, size_t level, size_t at) const {
    // The tap that pushed it; for a layer an item's use pushed in place of another (a close-up that
    // turns into the next through a fade), the tap that pushed the one it replaced, which leads
    // there now that the item is used; then the script's other taps that pushed it there, latest
    // first.
    std::vector<size_t> out;
    const size_t pusher = target.stack[level].pushedBy;
    if (pusher != GamePoint::NONE) {
        out.push_back(pusher);
        const GamePoint& before = reference.points[pusher];
        if (before.stack.size() > level && before.stack[level].pushedBy != GamePoint::NONE)
            out.push_back(before.stack[level].pushedBy);
    }
    for (size_t k = std::min(at, reference.points.size() - 1); k-- > 1;) {
        const GamePoint& after = reference.points[k];
        const size_t action = reference.lastAction[k];
        if (action == GamePoint::NONE || after.stack.size() != level + 1 || after.stack[level].name != target.stack[level].name ||
            after.stack[level].pushedBy != action || commands[action].kind != ScriptCommand::Kind::TAP)
            continue;
        bool samePrefix = true;
        for (size_t i = 0; i < level; ++i) samePrefix = samePrefix && after.stack[i].name == target.stack[i].name;
        if (samePrefix && std::find(out.begin(), out.end(), action) == out.end()) out.push_back(action);
        if (out.size() >= 5) break;
    }
    return out;
}

bool ResumedRun::navigate(const GamePoint& target, size_t at) {
    engine::Driver driver;
    GamePoint now = GamePoint::capture();
    if (target.stack.empty()) return now.stack.empty() || fail("the script stood on a play scene without layers");
    if (now.stack.empty() || now.stack.front().name != target.stack.front().name)
        return fail("the start comes up on \"" + now.describeScreen() + "\", the script stood on \"" +
                    target.describeScreen() + "\"");
    size_t same = 1;
    while (same < now.stack.size() && same < target.stack.size() && now.stack[same].name == target.stack[same].name)
        ++same;
    if (!backTo(same, true, "the back button does not close " + now.stack.back().name)) return false;
    for (size_t j = same; j < target.stack.size(); ++j) {
        const std::vector<size_t> pushers = pushersOf(target, j, at);
        if (pushers.empty()) return fail(target.stack[j].name + " was pushed by the game, not by a tap");
        bool pushed = false;
        std::string why;
        for (const size_t pusher : pushers) {
            // The room below faces the wall it faced when the tap pushed the layer.
            const GamePoint& before = reference.points[pusher];
            if (before.stack.size() >= j && !turnTopTo(before.stack[j - 1].wall)) return false;
            // The layer below shows what it showed when the tap pushed it (a door open), when the tap
            // finds nothing to land on.
            if (commands[pusher].kind == ScriptCommand::Kind::TAP && !landsNow(commands[pusher].path) &&
                !redoOnTop(before, pusher, false))
                return false;
            for (int attempt = 0; attempt < 3 && !pushed; ++attempt) {
                // Again when the first tap did something else on that screen (opened a door that
                // shut when the close-up was left); the third time, what the player did on that
                // screen before the tap first (a chair turned before it can be looked under).
                if (attempt == 2 && !redoSetup(pusher)) break;
                if (!replay(pusher)) {
                    why += (why.empty() ? "" : "; ") + resumeError;
                    resumeError.clear();
                    continue;
                }
                now = GamePoint::capture(false);
                if (now.stack.size() == j + 1 && now.stack[j].name == target.stack[j].name) {
                    pushed = true;
                    // Through another way in: the player gives it the time the script gave it.
                    const size_t original = target.stack[j].pushedBy;
                    if (original != GamePoint::NONE && original != pusher)
                        driver.advance(std::max(0.0, waitsAfter(original) - waitsAfter(pusher)));
                    break;
                }
                why += std::string(why.empty() ? "" : "; ") + "line " + std::to_string(commands[pusher].line) +
                       " again leads to \"" + now.describeScreen() + "\", not to " + target.stack[j].name;
                if (now.stack.size() == j && !now.viewed) continue;
                // Back to where the push was tried.
                if (!backTo(j, true, why + ", and the back button does not lead back")) return false;
                break;
            }
            if (pushed) break;
        }
        if (!pushed) {
            unreachable = j;
            return fail(why);
        }
    }
    if (!turnTopTo(target.stack.back().wall) || !redoOnTop(target, at, false)) return false;
    now = GamePoint::capture();
    if (target.viewed && now.viewed != target.viewed) {
        ItemListLayer* bar = playScene() ? playScene()->getItemListLayer() : nullptr;
        int item = target.viewed;
        if (bar && bar->slotOf(item) < 0) {
            // The close-up's item was put together with another since it opened: the close-up shows
            // what came of it, which the player opens.
            item = 0;
            for (int got : target.got)
                if (!target.used.count(got) && bar->slotOf(got) >= 0 && (at == GamePoint::NONE || !reference.points[openedAt(at)].got.count(got)))
                    item = got;
        }
        if (!item && target.viewed < ItemIds::Range::FIRST_BONUS && target.got.count(target.viewed) &&
            !target.used.count(target.viewed)) {
            // A bar item the script held there, gone from the bar: the start lost it (a collectible's
            // close-up has no slot to come back to).
            return fail("the item close-up of " + std::to_string(target.viewed) +
                        " cannot be opened again: the item the script held there is in no slot of the bar");
        }
        if (!item) {
            // A pick-up's close-up (a collectible, an item put away at once): the start does not
            // open it again, and the player has nothing to close.
            note("the item close-up of " + std::to_string(target.viewed) + " does not come back after a start");
            viewGone = true;
        } else if (!runItemStep(ScriptCommand::Kind::OPEN_ITEM, item)) {
            return fail("the item close-up of " + std::to_string(target.viewed) + " cannot be opened again");
        }
    } else if (target.selected && now.selected != target.selected) {
        runItemStep(ScriptCommand::Kind::SELECT_ITEM, target.selected);
    }
    // A place finishing a step from what is saved runs its sequence (the evening beach's closing
    // shows the hotel and comes back): the player waits for it.
    stepUntil([&] { return viewGone ? GamePoint::capture(false).sameStack(target) : GamePoint::capture(false).sameScreen(target); },
              30.0);
    now = GamePoint::capture();
    if (viewGone ? !now.sameStack(target) : !now.sameScreen(target))
        return fail("the player comes back to \"" + now.describeScreen() + "\", the script stood on \"" +
                    target.describeScreen() + "\"");
    return !target.viewed || viewGone || redoOnTop(target, at, true);
}

bool ResumedRun::redoSetup(size_t pusher) {
    const std::string key = reference.points[pusher].topKey();
    bool any = false;
    for (size_t a = openedAt(pusher); a < pusher; ++a) {
        if (commands[a].kind != ScriptCommand::Kind::TAP || reference.points[a].topKey() != key || !landsNow(commands[a].path))
            continue;
        any = true;
        if (!replay(a)) {
            note("  refused: " + resumeError);
            resumeError.clear();
        }
    }
    return any;
}

size_t ResumedRun::openedAt(size_t at) const {
    const std::string key = reference.points[at].topKey();
    size_t from = at;
    while (from > 0 && reference.points[from - 1].topKey() == key) --from;
    return from;
}

bool ResumedRun::redoOnTop(const GamePoint& target, size_t at, bool view) {
    const std::string& wanted = view ? target.viewSkeleton : target.layerSkeleton;
    auto shown = [view] { return view ? GamePoint::skeletonOfView() : GamePoint::skeletonOfLayer(); };
    // A room's look follows progress alone, and a tap on it turns or leaves it; a mini-game builds
    // its board from the level on disk, and a tap on it is a move: only close-ups and the item
    // close-up keep what the player did on them.
    if (at == GamePoint::NONE || wanted.empty() || (!view && (target.stack.back().room || target.stack.back().game)))
        return true;
    // What opens by itself once the layer is back (a box that opens a second after its solve).
    if (stepUntil([&] { return shown() == wanted; }, 3.0)) return true;
    const std::string key = view ? target.topKey() : target.layerKey();
    size_t from = 0;
    if (view) {
        from = openedAt(at);
    } else if (target.stack.back().pushedBy != GamePoint::NONE) {
        from = target.stack.back().pushedBy + 1;
    }
    note("the " + std::string(view ? "item close-up" : "top layer") + " shows otherwise than where the script stood (" +
         skeletonDifference(wanted, shown()) + "): what the player did on it, again");
    // The script's taps on it, then a spot the player pokes on a box that shows shut (KnownWays).
    std::vector<std::pair<size_t, std::string>> taps;
    for (size_t a = from; a < at; ++a)
        if (commands[a].kind == ScriptCommand::Kind::TAP && reference.points[a].topKey() == key) taps.emplace_back(a, commands[a].path);
    if (const char* spot = view ? nullptr : KnownWays::pokeOf(target.stack.back().name))
        taps.emplace_back(GamePoint::NONE, "GameScene/layer/" + target.stack.back().name + "/front/" + spot);
    for (const auto& [action, path] : taps) {
        if (!landsNow(path)) continue;
        const bool landed = action != GamePoint::NONE ? replay(action) : tapPath(path);
        if (action == GamePoint::NONE) engine::Driver().advance(1.5);
        if (!landed) {
            note("  refused: " + resumeError);
            resumeError.clear();
        }
        GamePoint now = GamePoint::capture(false);
        if (now.stack.size() > target.stack.size() || (!view && now.viewed)) {
            // It leads on now (a spot that pushed a lock opens its drawer once solved, or the other
            // way round): back, and the next one.
            note("  it leads to \"" + now.describeScreen() + "\": back");
            if (!backTo(target.stack.size(), !view, "the back button does not lead back to \"" + target.describeScreen() + "\""))
                return false;
            now = GamePoint::capture(false);
        }
        if (!now.sameStack(target) || (view && !now.viewed))
            return fail(path + " again leads to \"" + now.describeScreen() +
                        "\", the script stood on \"" + target.describeScreen() + "\"");
        if (stepUntil([&] { return shown() == wanted; }, 1.0)) return true;
    }
    note("  it still shows otherwise");
    return true;
}

// Whether a tap on the node would reach a shown node now: a tap on one hidden since (a pattern
// already entered) is not a thing the player can do again.
bool ResumedRun::landsNow(const std::string& path) { return isShown(engine::Driver::find(path)); }

namespace {

// Whether a tap on the node at the path would be taken by it now.
bool takesTap(const std::string& path) {
    if (inTransition()) return false;
    const engine::Node* node = engine::Driver::find(path);
    if (!node) return true;
    const std::vector<engine::EventListenerTouchOneByOne*> claimers =
        engine::Director::getInstance()->getEventDispatcher()->getTouchClaimersAt(engine::Driver::worldCentre(node));
    for (const engine::EventListenerTouchOneByOne* listener : claimers)
        if (listener->getAssociatedNode() == node) return true;
    return claimers.empty() || !claimers.back()->isSwallowTouches();
}

// The game takes no touch now: a transition, its shared block, or a block layer over the scene
// (GameManager's, at the blocks' depth).
bool inputBlocked() {
    if (inTransition() || GameManager::getInstance()->isIgnoringInteractionEvents()) return true;
    if (engine::Node* main = SceneManager::getInstance()->getMainLayer())
        for (const engine::Node* child : main->getChildren())
            if (child->getLocalZOrder() >= BLOCK_DEPTH && child->isVisible()) return true;
    return false;
}

// The running scene takes a tap now: no input block, and a shown button (a widget taking touches)
// that a tap on its centre reaches.
bool screenTakesTaps() {
    if (inputBlocked()) return false;
    const engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    return findWhere(SceneManager::getInstance()->getMainLayer(), [dispatcher](engine::Node* node) {
               auto* widget = dynamic_cast<engine::ui::Widget*>(node);
               if (!widget || !widget->isTouchEnabled() || !isShown(widget)) return false;
               for (const engine::EventListenerTouchOneByOne* listener :
                    dispatcher->getTouchClaimersAt(engine::Driver::worldCentre(widget)))
                   if (listener->getAssociatedNode() == widget) return true;
               return false;
           }) != nullptr;
}

// The path of the tutorial's coach-mark panel on screen; "" when none shows.
std::string shownCoachMark() {
    GameScene* game = playScene();
    auto* mark = game ? findOfType<TutorialSentence>(game) : nullptr;
    if (!mark) return "";
    for (int i = 1; i <= TutorialSentence::PANELS; ++i)
        if (findShown(mark, std::to_string(i))) return "GameScene/TutorialSentence/" + std::to_string(i);
    return "";
}

// The path of the top mini-game's tutorial overlay while it shows; "" otherwise.
std::string shownGamePages() {
    const GamePoint::Layer* top = GamePoint::topLayer();
    if (!top || !top->game) return "";
    const auto* layer = static_cast<const ObjectLayer*>(top->layer);
    const engine::Node* black = layer->getChildByName("black");
    return black && black->isVisible() && layer->isVisible() ? "GameScene/layer/" + top->name + "/black" : "";
}

}  // namespace

bool ResumedRun::settle(const GamePoint& target) {
    note("the app ended inside line " + std::to_string(commands[plan.through].line) +
         "'s sequence: on into the play scene, where the game finishes the step by itself");
    // Settled: a second on end with input taken on a screen that takes taps (past the play
    // scene's first frames, before its start pushes the sequence again).
    unsigned calm = 0;
    const bool settled = stepUntil([&calm] {
        calm = screenTakesTaps() ? calm + 1 : 0;
        return calm >= 60;
    }, 90.0);
    const GamePoint now = GamePoint::capture(false);
    if (!settled) return fail("the game never takes a tap again; it shows \"" + now.describeScreen() + "\"");
    note("  the game settles on \"" + now.describeScreen() + "\"");
    if (now.scene != target.scene)
        return fail("the start comes up on \"" + now.describeScreen() + "\", the script stood on \"" +
                    target.describeScreen() + "\"");
    return true;
}

bool ResumedRun::waitForTap(const ScriptCommand& command, int line, size_t at) {
    const bool byPoint = command.kind == ScriptCommand::Kind::TOUCH || command.kind == ScriptCommand::Kind::DRAG ||
                         (command.kind == ScriptCommand::Kind::STROKE && !command.through.empty() &&
                          command.through.front().path.empty());
    if (byPoint) {
        // A touch by point reaches whatever is on top: the player waits while the game blocks input
        // (a level's opening fade, a sequence).
        unsigned frames = 0;
        for (engine::Driver driver; inputBlocked() && frames < 30 * 60; ++frames) driver.step();
        if (frames)
            note("line " + std::to_string(line) + ": waited " + std::to_string(frames / 60.0) + " s while the game blocked input");
        // A gesture timed to what the close-up shows (a swipe when the served ball has grown): the
        // player waits until it shows what it showed when the script made it.
        if (at < reference.points.size() && !reference.points[at].layerSkeleton.empty() &&
            GamePoint::skeletonOfLayer() != reference.points[at].layerSkeleton) {
            const std::string& wanted = reference.points[at].layerSkeleton;
            unsigned more = 0;
            for (engine::Driver driver; GamePoint::skeletonOfLayer() != wanted && more < 6 * 60; ++more) driver.step();
            if (GamePoint::skeletonOfLayer() == wanted) {
                note("line " + std::to_string(line) + ": waited " + std::to_string(more / 60.0) +
                     " s until the close-up showed what it showed when the script moved");
                frames += more;
            }
        }
        return frames > 0;
    }
    if (command.kind != ScriptCommand::Kind::TAP) return false;
    unsigned frames = 0;
    engine::Driver driver;
    // A hidden node (the footer's buttons, hidden while a sequence runs) may show again.
    while (!(landsNow(command.path) && takesTap(command.path)) && frames < 30 * 60) {
        // The tutorial's coach marks start again from the first after a start (their count lives in
        // memory): the player taps away the one that covers the screen.
        if (const std::string mark = shownCoachMark(); !mark.empty() && mark != command.path && takesTap(mark)) {
            note("line " + std::to_string(line) + ": the coach mark " + mark + " tapped away");
            if (engine::Driver::Result result = driver.tap(mark); !result) note("  refused: " + result.message);
        }
        // A mini-game's tutorial pages come again after a start that did not save their reading:
        // the player taps through them.
        if (const std::string pages = shownGamePages(); !pages.empty() && pages != command.path && takesTap(pages)) {
            note("line " + std::to_string(line) + ": the mini-game's tutorial page tapped through");
            if (engine::Driver::Result result = driver.tap(pages); !result) note("  refused: " + result.message);
            driver.advance(1.6);
        }
        driver.step();
        ++frames;
    }
    if (frames)
        note("line " + std::to_string(line) + ": waited " + std::to_string(frames / 60.0) +
             " s while the screen took no taps");
    return frames > 0;
}

bool ResumedRun::redo(size_t action) {
    const GamePoint& there = reference.points[action];
    if (there.stack.size() > 1) {
        // The way there opens only later (a spot shown once a step is done): not yet.
        const size_t first = there.stack[1].pushedBy;
        if (first != GamePoint::NONE && commands[first].kind == ScriptCommand::Kind::TAP) {
            if (!turnTopTo(reference.points[first].stack.front().wall)) return false;
            if (!landsNow(commands[first].path)) return fail(commands[first].path + " is not there yet");
        }
    }
    return navigate(there, action) && replay(action) && backToRoom();
}

bool ResumedRun::callWaiter(bool night, const std::string& place, const std::string& why) {
    // The player's last ring of a bell that sent the waiter there before the script's point, else
    // the first one after it.
    size_t call = GamePoint::NONE;
    for (size_t k = 1; k < reference.points.size(); ++k) {
        const size_t action = reference.lastAction[k];
        if (action == GamePoint::NONE || waiterAt(reference.points[k], night) != place ||
            waiterAt(reference.points[k - 1], night) == place)
            continue;
        const GamePoint& rung = reference.points[action];
        if (rung.stack.empty() || !rung.stack.back().bell) continue;
        if (call != GamePoint::NONE && k > plan.resume) break;
        call = action;
    }
    note("the waiter called to \"" + place + "\" again (" + why + ")");
    if (call != GamePoint::NONE) {
        if (!redo(call)) return false;
    } else {
        const std::string taps = WaiterCalls::callFromFrontWall(night, place);
        if (taps.empty()) return fail("the script never calls the waiter to \"" + place + "\"");
        GamePoint room = GamePoint::capture();
        if (room.stack.empty()) return fail("no room to call the waiter from");
        room.stack.resize(1);
        room.stack.front().wall = RoomLayer::FRONT;
        room.viewed = room.selected = 0;
        room.layerSkeleton.clear();
        room.viewSkeleton.clear();
        if (!navigate(room, GamePoint::NONE) || !runTaps(taps) || !backToRoom()) return false;
    }
    if (waiterOf(night) != place)
        return fail("the call leaves the waiter at \"" + waiterOf(night) + "\", not \"" + place + "\"");
    return true;
}

bool ResumedRun::runTaps(const std::string& taps) {
    std::vector<ScriptCommand> steps;
    std::string error;
    if (!host::PlayScript::parse(taps, steps, error)) return fail("the call's taps: " + error);
    if (!steps.empty() && steps.front().kind == ScriptCommand::Kind::TAP && !landsNow(steps.front().path))
        return fail(steps.front().path + " is not there yet");
    std::ostringstream sink;
    host::HostOutput out(sink, sink, true);
    engine::Driver driver;
    for (const ScriptCommand& step : steps) {
        if (step.kind == ScriptCommand::Kind::TAP) note("tap " + step.path);
        waitForTap(step, 0, GamePoint::NONE);
        if (!host::HostRun::runCommand(driver, step, out, error)) return fail(error);
    }
    return true;
}

bool ResumedRun::backToRoom() { return backTo(1, true, "the back button does not lead back to the room"); }

bool ResumedRun::backTo(size_t depth, bool closeView, const std::string& failure) {
    engine::Driver driver;
    GamePoint now = GamePoint::capture(false);
    for (int tries = 0; now.stack.size() > depth || (closeView && now.viewed); ++tries) {
        if (tries == 8) return fail(failure);
        if (!tapPath(closeView && now.viewed ? "GameScene/itemViewLayer/ItemViewLayer/close" : "GameScene/footer/back"))
            return false;
        driver.advance(1.0);
        now = GamePoint::capture(false);
    }
    return true;
}

bool ResumedRun::resume() {
    const GamePoint& target = reference.points[plan.resume];
    if (!enter()) return false;
    atStart = GamePoint::capture();
    standInPlace = onPlay(target) ? WaiterCalls::placeNamedBy(atStart.hint) : "";
    const playwalk::Rows rows = playwalk::hintRows();
    if (const std::vector<playwalk::HintCondition>* row = rows.find(atStart.hint); row && standInPlace.empty()) {
        const std::set<playwalk::HintCondition> step = playwalk::stepOf(*row);
        hintStep.assign(step.begin(), step.end());
    }
    if (!onPlay(target)) return true;
    if (!standInPlace.empty()) calls.push_back({plan.nightRestaurant, standInPlace, STAND_IN});
    if (plan.redoForgotten) {
        for (const bool restaurant : {true, false}) {
            // Only in his own chapter: elsewhere his place is never asked.
            const std::string& wanted = waiterAt(target, restaurant);
            if (target.stack.empty() || target.stack.front().name != WaiterCalls::roomOf(restaurant)) continue;
            const std::string& now = calls.empty() || calls.back().night != restaurant ? waiterOf(restaurant) : calls.back().place;
            if (now == wanted) continue;
            redidForgotten = true;
            calls.push_back({restaurant, wanted, "a new process forgets where he stands"});
        }
    }
    callWaiters();
    for (const std::string& layer : plan.visits)
        if (!visit(layer)) return false;
    return navigate(target, plan.resume);
}

bool ResumedRun::visit(const std::string& layer) {
    // The script's last tap that pushed that close-up.
    size_t tap = GamePoint::NONE;
    for (size_t k = 1; k < reference.points.size(); ++k) {
        const size_t action = reference.lastAction[k];
        const GamePoint& after = reference.points[k];
        if (action != GamePoint::NONE && commands[action].kind == ScriptCommand::Kind::TAP && !after.stack.empty() &&
            after.stack.back().name == layer && after.stack.back().pushedBy == action)
            tap = action;
    }
    note("to " + layer + ", which the step's sequence opened by itself before the app ended");
    if (tap != GamePoint::NONE) {
        if (!navigate(reference.points[tap], tap) || !replay(tap)) return false;
    } else if (const KnownWays::Way* way = KnownWays::to(layer)) {
        GamePoint room = GamePoint::capture(false);
        if (room.stack.empty() || room.stack.front().name != way->room) return fail("not in " + std::string(way->room));
        room.stack.resize(1);
        room.stack.front().wall = way->wall;
        room.viewed = room.selected = 0;
        if (!navigate(room, GamePoint::NONE) || !runTaps(way->taps)) return false;
    } else {
        return fail("no tap of the script leads to " + layer);
    }
    // Its own sequence, which may close it.
    stepUntil([&layer] {
        const GamePoint now = GamePoint::capture(false);
        return now.stack.empty() || now.stack.back().name != layer;
    }, 20.0);
    return backToRoom();
}

void ResumedRun::callWaiters() {
    // From the room, nothing over it: the calls start there.
    const GamePoint now = GamePoint::capture(false);
    if (calls.empty() || now.stack.size() != 1 || now.viewed || GameManager::getInstance()->isTutorialLayer()) return;
    while (!calls.empty()) {
        const Call call = calls.front();
        if (!callWaiter(call.night, call.place, call.why)) {
            // Not yet: the way to his bell opens later (the night town's restaurant behind the
            // tuk-tuk); the player calls him once it can be reached.
            note("  not yet: " + resumeError);
            resumeError.clear();
            backToRoom();
            resumeError.clear();
            return;
        }
        if (call.why == STAND_IN) standInCalled = true;
        calls.erase(calls.begin());
    }
}

void ResumedRun::lookAtHintStep() {
    // Progress is read on the play scene, the title and the clear scene (not on the splash).
    const int scene = SceneManager::getInstance()->getSceneType();
    if (hintStepDone || hintStep.empty() || scene == SceneManager::SPLASH || !SceneManager::getInstance()->getMainLayer() ||
        inTransition())
        return;
    for (const playwalk::HintCondition& c : hintStep)
        if (GamePoint::holds(c.id, c.key)) hintStepDone = true;
}

host::ScriptHook::Next ResumedRun::before(const ScriptCommand& command, size_t index) {
    const size_t at = plan.resume + index;
    reached = at;
    if (!resumeRan) {
        resumeRan = true;
        const bool back = resume();
        logMark = engine::Driver::logMark();
        if (!back || plan.stopAfterResume) return Next::END;
    }
    const int line = at < commands.size() ? commands[at].line : 0;
    if (command.kind == ScriptCommand::Kind::TAP && isOncePage(command.path) && !playScene()) return Next::RUN;
    if (command.kind == ScriptCommand::Kind::TAP && isOncePage(command.path) &&
        !findQuietly(playScene(), playwalk::split(command.path, '/').at(1))) {
        // The how-to pages come with the chapter's opening only (the night town's after its opening,
        // the bonus stage's at its first start): a start after them shows none.
        note("line " + std::to_string(line) + ": the how-to page shows once, and not after this start: left out");
        return Next::SKIP;
    }
    if (command.kind == ScriptCommand::Kind::TAP && command.path == "GameScene/itemViewLayer/ItemViewLayer/close" && playScene() &&
        playScene()->getItemListLayer() && !playScene()->getItemListLayer()->getOpenItemViewLayer() &&
        at < reference.points.size() && reference.points[at].viewed) {
        note("line " + std::to_string(line) + ": no item close-up is open to close: left out");
        viewGone = false;
        return Next::SKIP;
    }
    if (command.kind == ScriptCommand::Kind::TAP && command.path.rfind(EFFECTOR_TILES, 0) == 0) {
        // The effector game's tiles start turned by the draws of this start (std::rand, drawn
        // differently since the app started again): the player turns each tile upright in place
        // of the script's taps for the other start's board.
        if (!effectorSolved) {
            const size_t mark = engine::Driver::logMark();
            effectorSolved = true;
            solveEffector(line);
            for (const std::string& logged : engine::Driver::logSince(mark))
                if (logged.rfind("Driver: ", 0) == 0) ownLog.push_back(logged);
        }
        return Next::SKIP;
    }
    if (command.kind == ScriptCommand::Kind::TAP && at + 1 < reference.points.size() && !reference.points[at].stack.empty() &&
        reference.points[at].stack.back().bell) {
        // A bell that calls the waiter where he already stands (every start puts him at the centre
        // table): its spot does not show, and the player does not ring it.
        const size_t next = nextAction(at);
        const bool night = plan.nightRestaurant;
        if (next < reference.points.size() && waiterAt(reference.points[next], night) == waiterOf(night) &&
            waiterAt(reference.points[at], night) != waiterOf(night) && !landsNow(command.path)) {
            note("line " + std::to_string(line) + ": the waiter already stands where this bell calls him: left out");
            return Next::SKIP;
        }
    }
    const size_t mark = engine::Driver::logMark();
    const Next next = ownMoves(command, index, at);
    // The driver's refusals of the player's own moves here are tries, not faults.
    for (const std::string& logged : engine::Driver::logSince(mark))
        if (logged.rfind("Driver: ", 0) == 0) ownLog.push_back(logged);
    return next;
}

void ResumedRun::solveEffector(int line) {
    note("line " + std::to_string(line) + ": the effector game's tiles, turned upright by the player");
    engine::Driver driver;
    const engine::Node* root = engine::Driver::find(std::string(EFFECTOR_TILES).substr(0, std::string(EFFECTOR_TILES).size() - 1));
    if (!root) return;
    std::vector<std::string> tiles;
    for (const engine::Node* tile : root->getChildren())
        if (!tile->getName().empty() && tile->getChildByName("circle")) tiles.push_back(tile->getName());
    for (const std::string& tile : tiles) {
        for (int taps = 0; taps < 4; ++taps) {
            const engine::Node* circle = engine::Driver::find(EFFECTOR_TILES + tile + "/circle");
            if (!circle || std::fmod(circle->getRotation() + 360.0f, 360.0f) < 1.0f) break;
            if (!tapPath(EFFECTOR_TILES + tile)) {
                resumeError.clear();
                break;
            }
            driver.advance(0.4);
        }
    }
}

size_t ResumedRun::nextAction(size_t at) const {
    size_t next = at + 1;
    while (next < commands.size() && !isPlayerAction(commands[next])) ++next;
    return next;
}

bool ResumedRun::isOncePage(const std::string& path) {
    return path.rfind("GameScene/TutorialLayer/", 0) == 0 || path.rfind("GameScene/HowToMoveRoom/", 0) == 0;
}

host::ScriptHook::Next ResumedRun::ownMoves(const ScriptCommand& command, size_t index, size_t at) {
    if (index > 0 && !resync(command, at)) {
        failedAt = at;
        return Next::END;
    }
    // A call the rest of the script makes itself (its own ring of that bell).
    for (const Call& call : calls)
        if (call.why == STAND_IN && waiterOf(call.night) == call.place) standInCalled = true;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& call) { return waiterOf(call.night) == call.place; }),
                calls.end());
    if (index > 0 && !calls.empty() && isPlayerAction(command) && reference.points[at].roomOnTop()) {
        callWaiters();
        if (!navigate(reference.points[at], at)) {
            resyncError = "line " + std::to_string(commands[at].line) + ": " + resumeError;
            failedAt = at;
            return Next::END;
        }
    }
    if (waitForTap(command, at < commands.size() ? commands[at].line : 0, at) && index > 0 && !resync(command, at)) {
        // The wait let a place's sequence run to its end, which may have closed what the script
        // stood on (the counter after the lady leaves): back there.
        failedAt = at;
        return Next::END;
    }
    lookAtHintStep();
    if (plan.stopAtHintStep && hintStepDone) {
        stoppedAt = at;
        return Next::END;
    }
    if (!plan.stopPoints || index == 0 || (!hintStep.empty() && !hintStepDone) || !calls.empty()) return Next::RUN;
    const auto point = plan.stopPoints->find(at);
    if (point == plan.stopPoints->end()) return Next::RUN;
    const GamePoint now = GamePoint::capture();
    const GamePoint& there = reference.points[at];
    if (!now.sameScreen(there) || now.nightWaiter != there.nightWaiter || now.dayWaiter != there.dayWaiter) return Next::RUN;
    if (DiskState::read(folder).progressKey() != reference.states[point->second].progressKey()) return Next::RUN;
    stoppedAt = at;
    return Next::END;
}

bool ResumedRun::resync(const ScriptCommand& command, size_t at) {
    const bool top = command.kind == ScriptCommand::Kind::EXPECT && command.check.kind == host::ScriptCheck::Kind::TOP;
    if ((!isPlayerAction(command) && !top) || at >= reference.points.size()) return true;
    const GamePoint& there = reference.points[at];
    if (!onPlay(there)) return true;
    auto same = [&there] { return GamePoint::capture(false).sameScreen(there); };
    if (stepUntil(same, 3.0)) return true;
    const int line = commands[at].line;
    note("line " + std::to_string(line) + ": the game shows \"" + GamePoint::capture(false).describeScreen() +
         "\" where the script stood on \"" + there.describeScreen() + "\": back there");
    if (navigate(there, at)) return true;
    resyncError = "line " + std::to_string(line) + ": " + resumeError;
    return false;
}

void ResumedRun::waitFrame(const ScriptCommand&, size_t, unsigned) {
    // A step whose end comes during a wait (the tenth collectible, whose stage ends 2.5 s later).
    lookAtHintStep();
}

void ResumedRun::after(const ScriptCommand&, size_t index, bool ran) {
    if (!ran) failedAt = plan.resume + index;
    lookAtHintStep();
}

}  // namespace restarts
