#pragma once
// The checks of a play script, each one line after "expect"; a check that does not hold stops the
// script with what was expected and what was found:
//
//   expect condition ID complete|incomplete
//   expect item ID [not] got|used|held      held: got and not used
//   expect top CLASS                        the top layer's class (HostState::topLayerClass)
//   expect visible PATH                     the node and every node above it are visible
//   expect hidden PATH                      the node or a node above it is hidden
//
// An id that is not in its table and a path that leads nowhere fail the check: a typo must not
// pass.

#include <string>
#include <vector>

namespace host {

struct ScriptCheck {
    enum class Kind { CONDITION, ITEM, TOP, VISIBLE, HIDDEN };
    enum class ItemState { GOT, USED, HELD };
    Kind kind = Kind::CONDITION;
    int id = 0;
    // condition: complete; item: the state holds. Negated for "incomplete" and "not".
    bool expected = true;
    ItemState itemState = ItemState::GOT;
    // The class or the node path.
    std::string name;
};

class ScriptChecks {
public:
    // `words` are the line's words after "expect". False with `error` when they are not a check.
    static bool parse(const std::vector<std::string>& words, ScriptCheck& check, std::string& error);
    // False with `error` when the check does not hold in the running game.
    static bool run(const ScriptCheck& check, std::string& error);
};

}  // namespace host
