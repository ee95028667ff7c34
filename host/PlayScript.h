#pragma once
// A play script for the headless host: one command a line, "#" starts a comment line.
//
//   wait SECONDS            run frames for that long (whole 1/60 s frames)
//   frames N                run N frames
//   tap PATH                tap the centre of the node at PATH (names from the running scene,
//                           nameless nodes skipped), if no other listener is on top there
//   touch X Y               tap the design point (X, Y)
//   drag X1 Y1 X2 Y2 [STEPS] press at (X1, Y1), move to (X2, Y2) in STEPS moves (default 10), lift
//   background, foreground  the app leaves for the background or comes back
//   dump                    print the running scene's tree (engine::Driver::dump's format)
//   state                   print the run's state (HostState)
//   expect ...              a check that stops the script when it fails (ScriptChecks)
//   select ITEM             tap the inventory slot of item ITEM (an id) until it is selected
//   open ITEM               select it, then tap its slot again: its item close-up opens
//   drag-item ITEM PATH [STEPS] | drag-item ITEM X Y [STEPS]
//                           drag item ITEM from its slot onto the node at PATH or the point
//   drag-path FROM TO [STEPS] | drag-path FROM TO DX DY [STEPS]
//                           press on the node at FROM, move onto the node at TO (its centre, or
//                           that centre moved by DX, DY), lift: a stroke a mini-game reads
//   stroke A B [C ...]      one touch through the waypoints, each a node path (its centre, taken
//                           when the stroke starts), PATH@DX,DY (that centre moved by DX, DY in
//                           the node's own units, so a board scaled on a tablet scales the stroke
//                           with it) or X Y: down at A, moves of at most STROKE_STEP points, one a
//                           frame, through each next one, up at the last (a pattern traced, a line
//                           drawn in a mini-game)
//   menu                    tap the inventory bar's menu button, whichever bar the device shows
//                           (its path names the bar's scene file, which differs on a tablet)
//
// wait and frames run at most MAX_FRAMES frames a line, and a drag at most that many moves: a
// longer run is refused when the script is read, not cut short. A point a finger touches lies on
// the 640 x 1385 design area: one given by numbers off it (or not a finite number) is refused when
// the script is read, one worked out from a node when the line runs; an offset is at most the
// area's size.
//
// Parsing stops at the first bad line; the error names it ("line 3: ..."). When run, a touch that
// engine::Driver refuses (a covered node, a scene transition) stops the script with its reason.

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptChecks.h"

namespace engine {
class Driver;
}

namespace host {

struct ScriptCommand {
    enum class Kind {
        WAIT, FRAMES, TAP, TOUCH, DRAG, BACKGROUND, FOREGROUND, DUMP, STATE, EXPECT, SELECT_ITEM, OPEN_ITEM, DRAG_ITEM, DRAG_PATH,
        STROKE, MENU
    };
    Kind kind = Kind::WAIT;
    int line = 0;
    double seconds = 0.0;
    int count = 0;
    std::string path;
    // drag-path's target, and whether x2, y2 move its centre.
    std::string toPath;
    bool offset = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ScriptCheck check;
    // The inventory commands' item id; a drag onto a point has an empty path.
    int item = 0;
    // A stroke's waypoints: the point (x, y) when the path is empty, else the node's centre,
    // moved by (x, y) in the node's own units when `offset` is set.
    struct Waypoint {
        std::string path;
        float x = 0, y = 0;
        bool offset = false;
    };
    std::vector<Waypoint> through;
};

class PlayScript {
public:
    // False with `error` set ("line N: ...") when a line cannot be read.
    static bool parse(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error);

    static constexpr int DEFAULT_DRAG_STEPS = 10;
    // The largest script file read (64 MiB): far past any play-through, short of memory trouble.
    static constexpr std::uintmax_t MAX_SCRIPT_BYTES = std::uintmax_t{64} << 20;
    // One hour of play at 60 frames a second.
    static constexpr int MAX_FRAMES = 216000;
    static constexpr double MAX_SECONDS = MAX_FRAMES / 60.0;

    // The inventory commands, played through the bar's own touch listeners. False with `error`
    // when there is no play scene, the item is in no slot, or the tap did not select or open it.
    static bool runItemCommand(engine::Driver& driver, const ScriptCommand& command, std::string& error);
    static bool isItemCommand(const ScriptCommand& command);
    // A drag from one node to another (or beside it); false with `error` when a node is missing or
    // the driver refuses the touch.
    static bool runDragPath(engine::Driver& driver, const ScriptCommand& command, std::string& error);

    // Longest move of a stroke: short enough that a pattern point 50 from the line is not missed.
    static constexpr float STROKE_STEP = 10.0f;
    // A stroke through its waypoints; false with `error` when a path leads nowhere, a waypoint
    // lies off the design area, the stroke would take more than MAX_FRAMES moves, or the driver
    // refuses a touch.
    static bool runStroke(engine::Driver& driver, const ScriptCommand& command, std::string& error);
    // The bar's menu button tapped by its path, so a cover over it refuses the tap; false with
    // `error` when no play scene with a bar runs.
    static bool runMenu(engine::Driver& driver, std::string& error);

    // Whether (x, y) lies on the design area, edges included.
    static bool onScreen(float x, float y);
};

}  // namespace host
