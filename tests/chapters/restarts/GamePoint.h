#pragma once
// Where the game stands between two commands of a play script: the scene, the play scene's stack
// of layers (each with the wall it faces and the script command that pushed it), the bar's selected
// item and open item close-up, the waiters' places (kept in memory only), the disk's progress and
// the progress and hint the game holds.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace restarts {

class GamePoint {
public:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    struct Layer {
        std::string name;
        const void* layer = nullptr;
        int wall = 0;
        bool room = false;
        // A restaurant's call bell, which sends the waiter to its place.
        bool bell = false;
        // A mini-game, whose board is built from the level on disk and whose taps are moves.
        bool game = false;
        // The command that pushed it; NONE when the game did (a start).
        size_t pushedBy = NONE;
    };

    // The play scene's top layer now; null when there is none.
    static const Layer* topLayer();
    // The running game; the progress (when asked) only on the play scene, where the game has read
    // it.
    static GamePoint capture(bool withProgress = true);

    // The same screen: the scene, the layers (by class), each room's wall, whether an item
    // close-up is open (it may show what its item was put together into).
    bool sameScreen(const GamePoint& other) const;
    // The same layers, each room facing the same wall.
    bool sameStack(const GamePoint& other) const;
    // What the player sees of the top layer, or of the open item close-up: its named nodes, each
    // with whether it shows ("" when there is none).
    static std::string skeletonOfLayer();
    static std::string skeletonOfView();
    // The top the player acts on: the open item close-up's item, else the top layer.
    std::string topKey() const;
    // The top layer, whatever is open over it.
    std::string layerKey() const;
    std::string describeScreen() const;
    // The play scene with only its room: no close-up over it, no item close-up open.
    bool roomOnTop() const;
    // The state of a hint table entry (an item got or used, a condition complete) in the game now.
    static bool holds(int id, const std::string& key);

    std::string scene;
    // The play scene runs, no transition: the progress below is read.
    bool play = false;
    std::vector<Layer> stack;
    int selected = 0;
    int viewed = 0;
    std::string nightWaiter;
    std::string dayWaiter;
    // The data folder's progress: an index into the run's distinct disk states.
    size_t disk = NONE;
    std::set<int> conditions;
    std::set<int> got;
    std::set<int> used;
    int hint = 0;
    // skeletonOfLayer() and skeletonOfView(), taken before the player's actions only.
    std::string layerSkeleton;
    std::string viewSkeleton;
};

}  // namespace restarts
