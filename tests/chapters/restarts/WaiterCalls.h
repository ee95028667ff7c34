#pragma once
// The waiters, whose places live in memory only: the hints that stand in for a step while he stands
// elsewhere, each with the place it says he is not at and asks the player to call him to (the far
// table "Over", the bar counter "Counter", the centre table "Center"); and the calls the shipped
// scripts never make, as a player makes them.

#include <string>

namespace restarts {

class WaiterCalls {
public:
    // "" for a hint that is not a stand-in.
    static std::string placeNamedBy(int hint) {
        switch (hint) {
            case 3036: return "Over";
            case 3037: return "Counter";
            case 3039: return "Center";
            default: return "";
        }
    }
    // The room of the waiter's chapter.
    static const char* roomOf(bool nightTown) { return nightTown ? "KarsunNight1_4" : "KarsunDaytime13_16"; }
    // The taps that call the waiter there from the chapter's room on its front wall, for a call the
    // script never makes: a new game puts the night town's waiter at the far table, where a start
    // does not, so the script never rings the far table's bell.
    static std::string callFromFrontWall(bool nightTown, const std::string& place) {
        if (nightTown && place == "Over")
            return "tap GameScene/layer/KarsunNight1_4/front/center\nwait 1\n"
                   "tap GameScene/layer/TableView1/front/over\nwait 1\n"
                   "tap GameScene/layer/TableOverThere1/front/table\nwait 1\n"
                   "tap GameScene/layer/TableOverThereBell1/front/touch\nwait 8\n";
        return "";
    }
};

}  // namespace restarts
