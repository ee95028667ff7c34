/*
 * Turns a script's text into commands and carries out those for the inventory, the menu, path
 * drags and strokes. Parsing needs no running game: it checks the words, the numbers and the
 * screen bounds, so a bad line is found before any command has run. Nodes and slots are looked up
 * when their line runs, since earlier commands may have changed the scene. Touches go through the
 * driver, and a failure at either stage comes back as false with a text in `error`.
 */
#include "PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/testing/Driver.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"
#include "ui/ItemViewLayer.h"

namespace host {

namespace {

// Splits at any whitespace. There is no quoting, so one argument cannot hold a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

bool toDouble(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole word has to be used up, so "1.5s" fails at the 's'. from_chars reads "inf" and
    // "nan" as numbers, which is why isfinite is asked as well.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool toInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "2.5" is refused because reading stops at the point; a value too large for an int fails
    // through `ec`.
    return ec == std::errc() && ptr == end;
}

// A finite float: 1e39 is a finite double but no float.
bool toFloat(const std::string& text, float& value) {
    double d = 0;
    if (!toDouble(text, d)) return false;
    value = static_cast<float>(d);
    return std::isfinite(value);
}

// Whether the word is written as a number at all, finite or not ("1e39", "inf", "nan").
bool isNumberWord(const std::string& text) {
    // Counting "1e39" as a number lets drag-item and stroke answer "bad point" instead of looking
    // for a node of that name. In turn, a node called "12" or "inf" cannot be a stroke's waypoint
    // by its bare name.
    double d = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, d);
    return ptr == end && !text.empty() && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

constexpr float SCREEN_WIDTH = FrameworkCommon::DESIGN_WIDTH;
constexpr float SCREEN_HEIGHT = FrameworkCommon::DESIGN_HEIGHT;

std::string number(float value) {
    // A stream writes 320 as "320", where std::to_string would give "320.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string describePoint(float x, float y) { return "(" + number(x) + ", " + number(y) + ")"; }

// A point a finger touches: "" when the words are one on the design area, else what is wrong.
std::string readPoint(const std::string& wx, const std::string& wy, float& x, float& y) {
    if (!toFloat(wx, x) || !toFloat(wy, y)) return "bad point";
    if (!PlayScript::onScreen(x, y))
        return "the point " + describePoint(x, y) + " lies off the " + number(SCREEN_WIDTH) + " x " +
               number(SCREEN_HEIGHT) + " screen";
    return "";
}

// An offset from a node's centre: at most the design area's size either way.
std::string readOffset(const std::string& wx, const std::string& wy, float& x, float& y) {
    if (!toFloat(wx, x) || !toFloat(wy, y)) return "bad offset";
    // This only stops offsets that are too large for any use. Whether the final point is on the
    // screen depends on the node, so touchable decides that when the line runs.
    if (std::fabs(x) > SCREEN_WIDTH || std::fabs(y) > SCREEN_HEIGHT)
        return "the offset " + describePoint(x, y) + " is larger than the screen";
    return "";
}

// A point worked out from a node when the line runs: "" when a finger can touch it.
bool touchable(const engine::Vec2& point, const std::string& path, std::string& error) {
    if (PlayScript::onScreen(point.x, point.y)) return true;
    error = "the point " + describePoint(point.x, point.y) + " from \"" + path + "\" lies off the screen";
    return false;
}

// The inventory commands. `mine` tells whether the line is one of them; the answer is "" for a good
// line, else what is wrong with it.
std::string parseItemCommand(const std::vector<std::string>& w, ScriptCommand& c, bool& mine) {
    const std::string& name = w[0];
    const size_t args = w.size() - 1;
    mine = name == "select" || name == "open" || name == "drag-item";
    if (!mine) return "";
    // With no argument the first test ends the condition, so w[1] is not read. The id is checked
    // before the word count: "select x y" is told about "x".
    if (args < 1 || !toInt(w[1], c.item) || c.item <= 0)
        return name + " takes an item id" + (args >= 1 ? ", not \"" + w[1] + "\"" : "");
    if (name == "select" || name == "open") {
        if (args != 1) return name + " takes one item id";
        c.kind = name == "select" ? ScriptCommand::Kind::SELECT_ITEM : ScriptCommand::Kind::OPEN_ITEM;
        return "";
    }
    c.kind = ScriptCommand::Kind::DRAG_ITEM;
    c.count = PlayScript::DEFAULT_DRAG_STEPS;
    // ITEM X Y [STEPS] when the next two words are numbers, else ITEM PATH [STEPS].
    if (args >= 3 && isNumberWord(w[2]) && isNumberWord(w[3])) {
        // Two numbers in a row are taken as a point, so "drag-item 5 100 200" aims at (100, 200),
        // while "drag-item 5 Door 20" aims at the node Door in 20 steps. `path` stays empty for a
        // point, and runItemCommand tells the two forms apart by that.
        if (std::string problem = readPoint(w[2], w[3], c.x2, c.y2); !problem.empty()) return problem;
        if (args > 4) return "drag-item takes ITEM X Y [STEPS]";
        if (args == 4 && (!toInt(w[4], c.count) || c.count < 1)) return "bad step count \"" + w[4] + "\"";
        if (c.count > PlayScript::MAX_FRAMES) return "drag-item takes at most " + std::to_string(PlayScript::MAX_FRAMES) + " steps";
        return "";
    }
    if (args < 2 || args > 3) return "drag-item takes ITEM PATH [STEPS] or ITEM X Y [STEPS]";
    c.path = w[2];
    if (args == 3 && (!toInt(w[3], c.count) || c.count < 1)) return "bad step count \"" + w[3] + "\"";
    if (c.count > PlayScript::MAX_FRAMES) return "drag-item takes at most " + std::to_string(PlayScript::MAX_FRAMES) + " steps";
    return "";
}

// stroke A B [C ...]: each waypoint a node path, PATH@DX,DY or two numbers.
std::string parseStroke(const std::vector<std::string>& w, ScriptCommand& c) {
    // A waypoint takes one word, or two when it is a point: "stroke A 100 200 B@5,-3" has three
    // waypoints, namely A's centre, the point (100, 200) and a place beside B's centre.
    c.kind = ScriptCommand::Kind::STROKE;
    for (size_t i = 1; i < w.size(); ++i) {
        ScriptCommand::Waypoint point;
        if (isNumberWord(w[i])) {
            if (i + 1 >= w.size() || !isNumberWord(w[i + 1])) return "a stroke's point takes X Y, not only \"" + w[i] + "\"";
            if (std::string problem = readPoint(w[i], w[i + 1], point.x, point.y); !problem.empty()) return problem;
            ++i;
        } else if (const size_t at = w[i].rfind('@'); at != std::string::npos) {
            // The cut is at the last '@', so a path may hold one itself: "a@b@5,0" is the node
            // "a@b" with the offset (5, 0). A path with an '@' but no offset is refused.
            const std::string offset = w[i].substr(at + 1);
            const size_t comma = offset.find(',');
            point.path = w[i].substr(0, at);
            // The comma has to be known before the offset is cut in two, because npos + 1 wraps
            // round to 0.
            if (point.path.empty() || comma == std::string::npos)
                return "a waypoint beside a node takes PATH@DX,DY, not \"" + w[i] + "\"";
            if (std::string problem = readOffset(offset.substr(0, comma), offset.substr(comma + 1), point.x, point.y);
                !problem.empty())
                return problem;
            point.offset = true;
        } else {
            point.path = w[i];
        }
        c.through.push_back(point);
    }
    // A pair of numbers counts once, so "stroke 10 20" has one waypoint and is refused.
    if (c.through.size() < 2) return "stroke takes at least two waypoints (node paths, PATH@DX,DY or X Y)";
    return "";
}

ItemListLayer* playSceneBar(std::string& error) {
    // The cast gives null both for another scene and for no main layer at all, so the two end in
    // the same error.
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) error = "no play scene with an inventory bar is running";
    return bar;
}

// Hands on the driver's message when a touch failed; on success `error` keeps what it had.
bool delivered(const engine::Driver::Result& result, std::string& error) {
    if (!result) error = result.message;
    return result.ok;
}

}  // namespace

// runItemCommand treats whatever is neither a drag nor a select as an open, so a command has to
// pass this test before it goes there.
bool PlayScript::isItemCommand(const ScriptCommand& command) {
    return command.kind == ScriptCommand::Kind::SELECT_ITEM || command.kind == ScriptCommand::Kind::OPEN_ITEM ||
           command.kind == ScriptCommand::Kind::DRAG_ITEM;
}

// A drag starts from the slot at once, with no selection first. Select makes sure that the item is
// the selected one; open does the same and then taps again for the close-up. Stages already
// reached are skipped, so repeating a select sends no second tap, which would open the close-up.
bool PlayScript::runItemCommand(engine::Driver& driver, const ScriptCommand& c, std::string& error) {
    ItemListLayer* bar = playSceneBar(error);
    if (!bar) return false;
    const int slot = bar->slotOf(c.item);
    // A negative slot has to stop here, as it is used as an index into the bar's buttons below.
    if (slot < 0) {
        error = "item " + std::to_string(c.item) + " is in no slot of the inventory bar";
        return false;
    }
    // The slot's centre, through the real dispatch: whatever covers the slot takes the touch.
    const engine::Vec2 from = engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(slot)]);
    if (c.kind == ScriptCommand::Kind::DRAG_ITEM) {
        if (c.path.empty())
            return delivered(driver.drag(from, engine::Vec2(c.x2, c.y2), static_cast<unsigned>(c.count)), error);
        return delivered(driver.drag(from, c.path, static_cast<unsigned>(c.count)), error);
    }
    if (!(bar->isSelected(slot) && bar->getCurrentItemType() == c.item)) {
        if (!delivered(driver.tap(from), error)) return false;
        // A delivered tap may have gone to something lying over the slot, so the bar is asked
        // whether the selection really changed.
        if (bar->getCurrentItemType() != c.item) {
            error = "the tap on the slot of item " + std::to_string(c.item) + " did not select it";
            return false;
        }
    }
    if (c.kind == ScriptCommand::Kind::SELECT_ITEM) return true;
    ItemViewLayer* view = bar->getOpenItemViewLayer();
    if (view && view->getItemType() == c.item) return true;
    if (!delivered(driver.tap(from), error)) return false;
    // The view is fetched again, since the earlier pointer dates from before the tap.
    view = bar->getOpenItemViewLayer();
    if (!view || view->getItemType() != c.item) {
        error = "the second tap on the slot of item " + std::to_string(c.item) + " did not open its close-up";
        return false;
    }
    return true;
}

// Without an offset the driver is given both paths. With one, the target has to be found here to
// work out the point.
bool PlayScript::runDragPath(engine::Driver& driver, const ScriptCommand& c, std::string& error) {
    if (!c.offset) return delivered(driver.drag(c.path, c.toPath, static_cast<unsigned>(c.count)), error);
    engine::Node* target = engine::Driver::find(c.toPath);
    if (!target) {
        error = "no node at \"" + c.toPath + "\"";
        return false;
    }
    // The offset is added in world units, whatever the node's scale: a centre at (300, 200) with
    // the offset (10, -20) gives (310, 180). A stroke's offset differs, being measured in the
    // node's own units.
    const engine::Vec2 to = engine::Driver::worldCentre(target) + engine::Vec2(c.x2, c.y2);
    if (!touchable(to, c.toPath, error)) return false;
    return delivered(driver.drag(c.path, to, static_cast<unsigned>(c.count)), error);
}

bool PlayScript::runMenu(engine::Driver& driver, std::string& error) {
    ItemListLayer* bar = playSceneBar(error);
    if (!bar) return false;
    // The button is tapped by its path in the running scene, and an empty path means that it has
    // none there.
    const std::string path = engine::Driver::pathOf(bar->menu);
    if (path.empty()) {
        error = "the inventory bar's menu button is not in the running scene";
        return false;
    }
    return delivered(driver.tap(path), error);
}

// The edges belong to the screen, so (0, 0) passes. A NaN fails the comparisons and counts as off
// the screen.
bool PlayScript::onScreen(float x, float y) { return x >= 0 && x <= SCREEN_WIDTH && y >= 0 && y <= SCREEN_HEIGHT; }

// Every waypoint is resolved and the length checked before the finger goes down, so those errors
// leave the game untouched. The points are then fixed: a node that moves during the stroke is not
// followed.
bool PlayScript::runStroke(engine::Driver& driver, const ScriptCommand& c, std::string& error) {
    std::vector<engine::Vec2> points;
    for (const ScriptCommand::Waypoint& waypoint : c.through) {
        if (waypoint.path.empty()) {
            points.emplace_back(waypoint.x, waypoint.y);
            continue;
        }
        const engine::Node* node = engine::Driver::find(waypoint.path);
        if (!node) {
            error = "no node at \"" + waypoint.path + "\"";
            return false;
        }
        // The centre, or beside it in the node's own units: the offset scales with the node and
        // every node above it.
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 point =
            waypoint.offset
                ? node->convertToWorldSpace(engine::Vec2(size.width / 2 + waypoint.x, size.height / 2 + waypoint.y))
                : engine::Driver::worldCentre(node);
        if (!touchable(point, waypoint.path, error)) return false;
        points.push_back(point);
    }
    std::vector<int> moves;
    long total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        // The distance is rounded up to whole moves, so none is longer than STROKE_STEP: a leg of
        // 2.5 steps takes 3 moves. Two equal waypoints still give one move, which also keeps the
        // division by `n` below from being by zero.
        moves.push_back(std::max(1, static_cast<int>(std::ceil(points[i - 1].distance(points[i]) / STROKE_STEP))));
        total += moves.back();
    }
    if (total > MAX_FRAMES) {
        error = "the stroke takes " + std::to_string(total) + " moves, more than " + std::to_string(MAX_FRAMES);
        return false;
    }
    if (!delivered(driver.touchDown(points.front()), error)) return false;
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 from = points[i - 1];
        const engine::Vec2 to = points[i];
        const int n = moves[i - 1];
        for (int k = 1; k <= n; ++k) {
            driver.step(1);
            const float t = static_cast<float>(k) / static_cast<float>(n);
            // The last move of a leg uses the waypoint itself, so rounding in the interpolation
            // cannot make the stroke miss it.
            if (!delivered(driver.touchMove(k == n ? to : from + (to - from) * t), error)) return false;
        }
    }
    return delivered(driver.touchUp(points.back()), error);
}

// All or nothing: the first bad line empties `commands` and ends the parse. An empty text, or one
// of comments alone, is a good script with no commands.
bool PlayScript::parse(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(number) + ": " + message;
        commands.clear();
        return false;
    };
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in an error is the line's place in the
        // text.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> w = words(raw);
        // The test for no words comes first, as w[0] does not exist on a blank line. A '#' starts
        // a comment only at the first word: "tap Door # now" fails for having too many arguments.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = number;
        const std::string& name = w[0];
        const size_t args = w.size() - 1;
        if (name == "wait") {
            if (args != 1) return fail("wait takes one number of seconds");
            if (!toDouble(w[1], c.seconds) || c.seconds < 0) return fail("bad number of seconds \"" + w[1] + "\"");
            if (c.seconds > MAX_SECONDS) return fail("wait takes at most " + std::to_string(MAX_FRAMES / 60) + " seconds");
            c.kind = ScriptCommand::Kind::WAIT;
        } else if (name == "frames") {
            if (args != 1) return fail("frames takes one count");
            // Zero frames are allowed here, while a drag's step count has to be at least 1.
            if (!toInt(w[1], c.count) || c.count < 0) return fail("bad frame count \"" + w[1] + "\"");
            if (c.count > MAX_FRAMES) return fail("frames takes at most " + std::to_string(MAX_FRAMES));
            c.kind = ScriptCommand::Kind::FRAMES;
        } else if (name == "tap") {
            // A path holds no spaces: node names in our scene files have none.
            if (args != 1) return fail("tap takes one node path");
            c.kind = ScriptCommand::Kind::TAP;
            c.path = w[1];
        } else if (name == "touch") {
            if (args != 2) return fail("touch takes X Y");
            if (std::string problem = readPoint(w[1], w[2], c.x1, c.y1); !problem.empty()) return fail(problem);
            c.kind = ScriptCommand::Kind::TOUCH;
        } else if (name == "drag") {
            if (args != 4 && args != 5) return fail("drag takes X1 Y1 X2 Y2 [STEPS]");
            std::string problem = readPoint(w[1], w[2], c.x1, c.y1);
            if (problem.empty()) problem = readPoint(w[3], w[4], c.x2, c.y2);
            if (!problem.empty()) return fail(problem);
            c.count = DEFAULT_DRAG_STEPS;
            if (args == 5 && (!toInt(w[5], c.count) || c.count < 1)) return fail("bad step count \"" + w[5] + "\"");
            if (c.count > MAX_FRAMES) return fail("drag takes at most " + std::to_string(MAX_FRAMES) + " steps");
            c.kind = ScriptCommand::Kind::DRAG;
        } else if (name == "drag-path") {
            // FROM TO [STEPS] or FROM TO DX DY [STEPS]: the offset aims at a point beside a node.
            if (args < 2 || args > 5) return fail("drag-path takes FROM TO [STEPS] or FROM TO DX DY [STEPS]");
            c.kind = ScriptCommand::Kind::DRAG_PATH;
            c.path = w[1];
            c.toPath = w[2];
            c.count = DEFAULT_DRAG_STEPS;
            // The place of the optional STEPS word: the third argument, or the fifth after an
            // offset. So "drag-path A B 20" means 20 steps, but "drag-path A B 10 20" is the
            // offset (10, 20) with the default steps.
            size_t stepsAt = 3;
            if (args >= 4) {
                if (std::string problem = readOffset(w[3], w[4], c.x2, c.y2); !problem.empty()) return fail(problem);
                c.offset = true;
                stepsAt = 5;
            }
            if (args == stepsAt) {
                if (!toInt(w[stepsAt], c.count) || c.count < 1) return fail("bad step count \"" + w[stepsAt] + "\"");
                if (c.count > MAX_FRAMES) return fail("drag-path takes at most " + std::to_string(MAX_FRAMES) + " steps");
            } else if (args > stepsAt) {
                return fail("drag-path takes FROM TO [STEPS] or FROM TO DX DY [STEPS]");
            }
        } else if (name == "background" || name == "foreground" || name == "dump" || name == "state" || name == "menu") {
            if (args != 0) return fail(name + " takes no arguments");
            c.kind = name == "background"   ? ScriptCommand::Kind::BACKGROUND
                     : name == "foreground" ? ScriptCommand::Kind::FOREGROUND
                     : name == "dump"       ? ScriptCommand::Kind::DUMP
                     : name == "menu"       ? ScriptCommand::Kind::MENU
                                            : ScriptCommand::Kind::STATE;
        } else if (name == "stroke") {
            if (std::string problem = parseStroke(w, c); !problem.empty()) return fail(problem);
        } else if (name == "expect") {
            std::string message;
            // The checks get the words after "expect" and bring their own message, to which fail
            // adds the line number.
            if (!ScriptChecks::parse(std::vector<std::string>(w.begin() + 1, w.end()), c.check, message))
                return fail(message);
            c.kind = ScriptCommand::Kind::EXPECT;
        } else {
            bool mine = false;
            std::string problem = parseItemCommand(w, c, mine);
            // `mine` has to be looked at first: for a name that is no inventory command the
            // problem text is "" as well, and the line would pass as good.
            if (!mine) return fail("unknown command \"" + name + "\"");
            if (!problem.empty()) return fail(problem);
        }
        commands.push_back(c);
    }
    return true;
}

}  // namespace host
