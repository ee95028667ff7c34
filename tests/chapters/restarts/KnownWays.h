#pragma once
// The few ways a player takes after a restart that the shipped scripts never take, each with why:
// the script got there by a sequence of the game's own, which a start does not play again.

#include <string>

namespace restarts {

class KnownWays {
public:
    struct Way {
        // The room the way starts in, facing the wall; the taps, with their waits.
        const char* room;
        int wall;
        const char* taps;
    };
    // A close-up a step's sequence opened by itself (the cow that leaves once the flag is
    // painted); null when the script's own taps lead there.
    static const Way* to(const std::string& layer) {
        // The flag's painting pushes the cow, which leaves; a start in between leaves the brush used
        // and the cow standing on the left wall, where the manhole's spot opens the same close-up
        // while she stands there.
        static const Way cow{"KarsunNight1_4", 3, "tap GameScene/layer/KarsunNight1_4/left/manhole\nwait 12\n"};
        if (layer == "Cow3") return &cow;
        return nullptr;
    }
    // A close-up whose step, once the app ended inside it, is played again in a way the script's
    // fixed moves do not follow: the served ball of the beach's rally (timed from the view's
    // opening), the cyclist's fall, after which the street leads straight into the restaurant.
    static bool replayedElsewise(const std::string& layer) { return layer == "BeachFloorBall19" || layer == "OverThere21"; }
    // The spot a player taps on a close-up that shows shut where the script saw it open by its own
    // sequence: the heart box, whose key turned in it before the start, opens on a tap.
    static const char* pokeOf(const std::string& layer) { return layer == "HeartBox20" ? "touch" : nullptr; }
};

}  // namespace restarts
