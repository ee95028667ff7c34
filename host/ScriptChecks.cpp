/*
 * Turns the words after "expect" into a ScriptCheck and later holds it against the running game.
 * parse looks only at the form of the words, so it needs no game; run switches on the kind and
 * reads the condition, item, layer or node state at that moment. An id without a table row or a
 * path without a node therefore shows up only in run. Both report through the returned bool and
 * write `error` only on failure.
 */
#include "ScriptChecks.h"

#include <charconv>

#include "HostState.h"
#include "data/Condition.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/core/Node.h"
#include "engine/testing/Driver.h"

namespace host {

namespace {

// Accepts a whole word that is a positive int. from_chars stops at the first character it cannot
// use, so the end test turns away "12a"; empty text and a number too large for int give an error
// code, and "0" and "-3" fail the last test. `value` may be overwritten even when the result is
// false.
bool toId(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0;
}

const char* itemStateName(ScriptCheck::ItemState state) {
    switch (state) {
        case ScriptCheck::ItemState::GOT: return "got";
        case ScriptCheck::ItemState::USED: return "used";
        case ScriptCheck::ItemState::HELD: return "held";
    }
    return "";
}

// A negative index means the table has no row for the id. The condition and item checks ask this
// first, because they dereference the manager's object straight away.
bool inTable(const char* table, int id) { return CsvManager::getInstance()->getCsvData(table)->getIndexByNumber(id) >= 0; }

bool checkCondition(const ScriptCheck& check, std::string& error) {
    if (!inTable(CsvConstants::FileName::CONDITION, check.id)) {
        error = "condition " + std::to_string(check.id) + " is not in the condition table";
        return false;
    }
    const bool complete = ProgressManager::getInstance()->getCondition(check.id)->isComplate();
    if (complete == check.expected) return true;
    error = "expected condition " + std::to_string(check.id) + (check.expected ? " complete" : " incomplete") +
            ", it is " + (complete ? "complete" : "incomplete");
    return false;
}

bool checkItem(const ScriptCheck& check, std::string& error) {
    if (!inTable(CsvConstants::FileName::ITEM, check.id)) {
        error = "item " + std::to_string(check.id) + " is not in the item table";
        return false;
    }
    Item* item = ItemManager::getInstance()->getItem(check.id);
    const bool got = item->isGet();
    const bool used = item->isUse();
    // Held is worked out from the two flags. An item that is got and used gives got true, used
    // true and held false, so "not held" passes for it, just as it does for an item never got.
    const bool holds = check.itemState == ScriptCheck::ItemState::GOT    ? got
                       : check.itemState == ScriptCheck::ItemState::USED ? used
                                                                         : got && !used;
    if (holds == check.expected) return true;
    error = "expected item " + std::to_string(check.id) + (check.expected ? " " : " not ") +
            itemStateName(check.itemState) + ", it is " + (got ? "got" : "not got") + " and " +
            (used ? "used" : "not used");
    return false;
}

// The first node from the running scene down to `node` that is hidden; null when all are shown.
const engine::Node* firstHidden(const engine::Node* node) {
    const engine::Node* hidden = nullptr;
    // The walk goes upwards and each hidden node replaces the one before, so the hidden node
    // nearest the scene wins. With scene shown, A hidden, B shown and C hidden, a check on C
    // returns A: showing C alone would not make it visible.
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) hidden = n;
    return hidden;
}

bool checkVisibility(const ScriptCheck& check, std::string& error) {
    // The mark is taken before the search so that only lines logged by this find can be quoted as
    // the reason; the last of them goes into the error. A missing node fails "hidden" as well as
    // "visible".
    const size_t mark = engine::Driver::logMark();
    const engine::Node* node = engine::Driver::find(check.name);
    if (!node) {
        const std::vector<std::string> why = engine::Driver::logSince(mark);
        error = "no node at \"" + check.name + "\"" + (why.empty() ? "" : " (" + why.back() + ")");
        return false;
    }
    const engine::Node* hidden = firstHidden(node);
    const bool wantVisible = check.kind == ScriptCheck::Kind::VISIBLE;
    if ((hidden == nullptr) == wantVisible) return true;
    if (wantVisible) {
        const std::string path = engine::Driver::pathOf(hidden);
        // The second path is added only when an ancestor is to blame; a node without a path is
        // given by its name.
        error = "expected \"" + check.name + "\" visible, it is hidden" +
                (hidden == node ? "" : " (\"" + (path.empty() ? hidden->getName() : path) + "\" is hidden)");
    } else {
        error = "expected \"" + check.name + "\" hidden, it is visible";
    }
    return false;
}

}  // namespace

bool ScriptChecks::parse(const std::vector<std::string>& words, ScriptCheck& check, std::string& error) {
    // Starts from defaults so that nothing of an earlier check in the caller's object survives.
    check = ScriptCheck();
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    const std::string what = words.empty() ? "" : words[0];
    const size_t args = words.empty() ? 0 : words.size() - 1;
    if (what == "condition") {
        if (args != 2 || (words[2] != "complete" && words[2] != "incomplete"))
            return fail("expect condition takes ID complete|incomplete");
        if (!toId(words[1], check.id)) return fail("bad condition id \"" + words[1] + "\"");
        check.kind = ScriptCheck::Kind::CONDITION;
        check.expected = words[2] == "complete";
        return true;
    }
    if (what == "item") {
        // "item 5 not held" has three arguments with "not" in the middle, and the state is the
        // last word. "item 5 not" has two, so "not" is taken as the state and refused.
        const bool negated = args == 3 && words[2] == "not";
        const std::string state = args >= 2 ? words.back() : "";
        if ((args != 2 && !negated) || (state != "got" && state != "used" && state != "held"))
            return fail("expect item takes ID [not] got|used|held");
        if (!toId(words[1], check.id)) return fail("bad item id \"" + words[1] + "\"");
        check.kind = ScriptCheck::Kind::ITEM;
        check.expected = !negated;
        check.itemState = state == "got"    ? ScriptCheck::ItemState::GOT
                          : state == "used" ? ScriptCheck::ItemState::USED
                                            : ScriptCheck::ItemState::HELD;
        return true;
    }
    if (what == "top" || what == "visible" || what == "hidden") {
        // Class names and node paths hold no spaces.
        if (args != 1) return fail("expect " + what + (what == "top" ? " takes one class name" : " takes one node path"));
        check.kind = what == "top" ? ScriptCheck::Kind::TOP : what == "visible" ? ScriptCheck::Kind::VISIBLE : ScriptCheck::Kind::HIDDEN;
        check.name = words[1];
        return true;
    }
    error = what.empty() ? "expect takes a check: condition, item, top, visible or hidden"
                         : "unknown check \"" + what + "\" (condition, item, top, visible or hidden)";
    return false;
}

bool ScriptChecks::run(const ScriptCheck& check, std::string& error) {
    switch (check.kind) {
        case ScriptCheck::Kind::CONDITION: return checkCondition(check, error);
        case ScriptCheck::Kind::ITEM: return checkItem(check, error);
        case ScriptCheck::Kind::TOP: {
            const std::string top = HostState::topLayerClass();
            if (top == check.name) return true;
            error = "expected the top layer " + check.name + ", it is " + top;
            return false;
        }
        case ScriptCheck::Kind::VISIBLE:
        case ScriptCheck::Kind::HIDDEN: return checkVisibility(check, error);
    }
    return true;
}

}  // namespace host
