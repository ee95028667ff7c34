// res/Content.json against the code: every lock's answer is the class's own, differs from the
// lock's start state and is an input the lock can take; every clue node exists once the clue's
// scene file ships.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "chapters/beach/BoatBoxInput18.h"
#include "chapters/beach/CameraManBagInput19.h"
#include "chapters/beach/CoolerBoxInput19.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "chapters/beach/RadioInput20.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SuitcaseDiverInput20.h"
#include "chapters/beach/SuitcaseVenueInput17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/CoolerBoxInput14.h"
#include "chapters/day_town/FenceBoxInput16.h"
#include "chapters/day_town/GuitarCaseInput13.h"
#include "chapters/day_town/SilverBagInput15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "chapters/day_town/SuitcaseYellowManInput14.h"
#include "chapters/day_town/ToolboxInput15.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "chapters/evening_beach/CottageInput30.h"
#include "chapters/evening_beach/GuitarCaseInput32.h"
#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"
#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/Clock10.h"
#include "chapters/hotel_day/ToolboxInput11.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/PianoInput2.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TuktukInput1.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "ui/Remocon.h"
#include "ui/SmartPhone.h"

namespace itemtest {
namespace {

using ContentManifestTest = ItemsTest;

// A string among the values makes get<int>() throw, which fails the test instead of comparing a
// made-up number.
std::vector<int> ints(const nlohmann::json& array) {
    std::vector<int> out;
    for (const auto& v : array) out.push_back(v.get<int>());
    return out;
}

engine::Node* load(const std::string& file) { return engine::SceneReader::createNodeWithFile(file); }

// A missing scene or node gives a point far outside the screen, so a caller that compares
// positions gets a mismatch and no crash. In glassGaps() a gap has already been checked to lie
// between 0 and 640 across, so it can never equal this point.
engine::Vec2 positionOf(engine::Node* root, const std::string& path) {
    engine::Node* node = root ? engine::SceneReader::findNode(root, path, "test") : nullptr;
    return node ? node->getPosition() : engine::Vec2(-1000, -1000);
}

// Projects p onto the line from a to b and clamps the foot to the segment. For a (0,0) and b
// (10,0), p (5,3) gives t 0.5 and distance 3; p (14,3) gives t 1.4, clamped to 1, and so distance
// 5 from b. A segment without length uses t 0, which avoids dividing by zero and measures from a.
float distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 ab(b.x - a.x, b.y - a.y);
    float length2 = ab.x * ab.x + ab.y * ab.y;
    float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vesk::Common::getDistance(p, engine::Vec2(a.x + ab.x * t, a.y + ab.y * t));
}

// A stroke through the points in order, each leg straight: no leg may pass a point that is not
// yet connected closer than the phone's capture distance, or that point would be taken first.
std::string phoneStroke(const std::vector<int>& tags) {
    // Like the other checks below, this returns "" for an answer that can be entered and otherwise
    // the reason. The length is tested first because tags[0] is read further down.
    if (tags.size() != SmartPhone::PASSWORD.size()) return "not nine points";
    std::set<int> seen(tags.begin(), tags.end());
    // Nine different whole numbers with 1 the smallest and 9 the largest can only be 1 to 9, so no
    // point outside the map is looked up later.
    if (seen.size() != 9 || *seen.begin() != 1 || *seen.rbegin() != 9) return "not each of 1 to 9 once";
    engine::Node* root = load(SmartPhone::LAYER_NAME);
    std::map<int, engine::Vec2> at;
    // The positions come from the scene file the lock itself names, so moving a point there can
    // make an answer fail here.
    for (int k = 1; k <= 9; ++k) at[k] = positionOf(root, "lock_disp/" + std::to_string(k));
    // The finger goes down on the first point, so that one counts as connected before any leg is
    // drawn.
    std::set<int> connected = {tags[0]};
    for (size_t i = 1; i < tags.size(); ++i) {
        for (int k = 1; k <= 9; ++k) {
            // A leg may cross points that are already connected, and it has to reach its own end,
            // so neither counts as an obstacle. That is why 1 to 3 is refused while 2 is open, but
            // would be allowed after 2.
            if (connected.count(k) || k == tags[i]) continue;
            if (distanceToSegment(at[k], at[tags[i - 1]], at[tags[i]]) < SmartPhone::CAPTURE_DISTANCE)
                return "the leg " + std::to_string(tags[i - 1]) + "-" + std::to_string(tags[i]) + " passes point " +
                       std::to_string(k);
        }
        // The end joins the set only after its leg has been tested against all nine points.
        connected.insert(tags[i]);
    }
    return "";
}

// The order of the keys is free, but no key may come twice. A key has to pass two tests, the range
// the code gives and a button of that number in the scene file, so that neither can drift away
// from the other.
std::string remoteKeys(const std::vector<int>& keys) {
    if (keys.size() != Remocon::CORRECT_ARRAY.size()) return "not five keys";
    std::set<int> seen(keys.begin(), keys.end());
    if (seen.size() != keys.size()) return "a key twice";
    engine::Node* root = load(Remocon::LAYER_NAME);
    for (int key : keys) {
        if (key < 1 || key > Remocon::KEY_COUNT) return "no key " + std::to_string(key);
        // A scene that does not load ends in the same message as a missing button, before anything
        // is read through a null pointer.
        if (!root || !root->getChildByName("display") ||
            !root->getChildByName("display")->getChildByName("Button_" + std::to_string(key)))
            return "the keypad has no key " + std::to_string(key);
    }
    return "";
}

// A row of bars, each state one the bar's cycle reaches: 0 only where the empty state returns.
std::function<std::string(const std::vector<int>&)> barRow(size_t bars, int pictures, int lowest) {
    // The lambda copies the three limits, so it stays valid after barRow() returns and can be kept
    // in the table of locks. barRow(4, 4, 0) accepts four states from 0 to 4, while barRow(4, 12,
    // 1) accepts 1 to 12 and refuses 0.
    return [=](const std::vector<int>& states) -> std::string {
        if (states.size() != bars) return "not " + std::to_string(bars) + " bars";
        for (int s : states)
            if (s < lowest || s > pictures) return "no state " + std::to_string(s);
        return "";
    };
}

// Keys pressed in order, each one of the lock's keys.
std::function<std::string(const std::vector<int>&)> keyRun(size_t length, int keys) {
    // Unlike remoteKeys(), this lets a key come more than once. Keys count from 1, so a row of
    // zeros is never a legal run and can stand for "nothing pressed yet" as the start state.
    return [=](const std::vector<int>& run) -> std::string {
        if (run.size() != length) return "not " + std::to_string(length) + " presses";
        for (int k : run)
            if (k < 1 || k > keys) return "no key " + std::to_string(k);
        return "";
    };
}

// A clock's two needles, each resting on an hour mark; an answer of 0 could never be met by a
// needle let go just left of the top, which rests at 360.
std::string needleAngles(const std::vector<int>& angles) {
    if (angles.size() != 2) return "not two needles";
    for (int a : angles)
        if (a <= 0 || a >= 360 || a % 30 != 0) return "no hour mark " + std::to_string(a) + " other than the top";
    return "";
}

// A placement puzzle's gaps, x then y per piece in the front view: each piece's scene-file picture
// drawn in its gap, every gap where a finger can lay the piece (the piece is drawn 100 above the
// finger, the drag band is 150..750 of the front, the front lies 200 above the screen's bottom and
// 736 high) and no two gaps within snapping distance of each other.
std::string glassGaps(const std::vector<int>& places) {
    // The places form one flat list: piece k, counted from 0, has its x at index 2k and its y at
    // 2k + 1. The length is checked before any of these is read.
    constexpr int n = WashbasinGlass12::GLASS_COUNT;
    if (places.size() != 2 * n) return "not " + std::to_string(n) + " places";
    engine::Node* root = load(WashbasinGlass12::LAYER_NAME);
    const float snap = WashbasinGlass12::SNAP_DISTANCE;
    for (int k = 0; k < n; ++k) {
        engine::Vec2 at(static_cast<float>(places[2 * k]), static_cast<float>(places[2 * k + 1]));
        const std::string piece = "piece " + std::to_string(k + 1);
        // A gap keeps one snapping distance from each edge, so the whole area in which a piece
        // snaps stays on the picture.
        if (at.x < snap || at.x > 640 - snap) return piece + " off the mirror's width";
        // The height has to clear both ends of the drag band by more than a snapping distance, and
        // the top of the front as well. Either upper limit can be the stricter one, so both are
        // tested.
        if (at.y <= WashbasinGlass12::BAND_BOTTOM + snap || at.y >= WashbasinGlass12::BAND_TOP - snap ||
            at.y >= 736 - snap)
            return piece + " outside the band a finger can reach";
        // The picture and the target are kept in two places, the scene file and the code. A
        // missing node also ends here, because positionOf() then returns a point no gap can have.
        if (positionOf(root, "front/obj_" + std::to_string(k + 1)) != at) return piece + ": the scene file draws it elsewhere";
        // Only earlier pieces are compared, so each pair is looked at once and no piece meets
        // itself. Two gaps collide when they are less than two snapping distances apart in both
        // directions; being close in one direction alone is fine.
        for (int other = 0; other < k; ++other)
            if (std::abs(places[2 * other] - places[2 * k]) < 2 * snap &&
                std::abs(places[2 * other + 1] - places[2 * k + 1]) < 2 * snap)
                return piece + " overlaps the gap of piece " + std::to_string(other + 1);
    }
    return "";
}

// Flattens the targets into the x, y order that the manifest uses and glassGaps() reads.
std::vector<int> glassTargets() {
    std::vector<int> out;
    for (const auto& target : WashbasinGlass12::TARGETS) out.insert(out.end(), {target[0], target[1]});
    return out;
}

// What the code knows of one lock. The numbers mean something different from lock to lock, such as
// bar states, key numbers, angles or coordinates, and `legal` is the part that knows which.
struct Lock {
    std::vector<int> answer;
    std::vector<int> start;
    // "" when the answer can be entered; else why not.
    std::function<std::string(const std::vector<int>&)> legal;
};

// Every lock class of the game, with its answer and start state as the code holds them.
std::map<std::string, Lock> locks() {
    // The key must equal the "class" value of the manifest's entry. Locks entered by keys keep no
    // start state of their own, so they get zeros, as many as the answer has values. Where a class
    // has its own default list, that list is used, so a change in the class shows up against the
    // manifest. The last argument states the limits: barRow(3, 6, 1) means three bars with states
    // 1 to 6.
    return {
        {"SmartPhone",
         {{SmartPhone::PASSWORD.begin(), SmartPhone::PASSWORD.end()}, std::vector<int>(9, 0), phoneStroke}},
        {"Remocon",
         {{Remocon::CORRECT_ARRAY.begin(), Remocon::CORRECT_ARRAY.end()}, std::vector<int>(5, 0), remoteKeys}},
        {"TutorialInput", {TutorialInput::CORRECT_BAR_LIST, TutorialInput::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"TrashInput2", {TrashInput2::CORRECT_BAR_LIST, TrashInput2::DEFAULT_BAR_LIST, barRow(3, 3, 0)}},
        {"GuitarCaseInput2",
         {GuitarCaseInput2::CORRECT_PASSWORDS, GuitarCaseInput2::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"ToolboxInput11", {ToolboxInput11::CORRECT_BAR_LIST, ToolboxInput11::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"GuitarCaseInput13",
         {GuitarCaseInput13::CORRECT_BAR_LIST, GuitarCaseInput13::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"FenceBoxInput16", {FenceBoxInput16::CORRECT_BAR_LIST, FenceBoxInput16::DEFAULT_BAR_LIST, barRow(4, 12, 1)}},
        {"BlueBoxMeter24", {BlueBoxMeter24::CORRECT_BAR_LIST, BlueBoxMeter24::DEFAULT_BAR_LIST, barRow(3, 6, 1)}},
        {"SuitcaseMapInput22",
         {SuitcaseMapInput22::CORRECT_BAR_LIST, SuitcaseMapInput22::DEFAULT_BAR_LIST, barRow(8, 3, 0)}},
        {"IceCone22", {IceCone22::CORRECT_BAR_LIST, IceCone22::DEFAULT_BAR_LIST, barRow(12, 3, 0)}},
        {"CoolerBoxRedInput32",
         {CoolerBoxRedInput32::CORRECT_BAR_LIST, CoolerBoxRedInput32::DEFAULT_BAR_LIST, barRow(5, 4, 0)}},
        {"GuitarCaseInput32", {GuitarCaseInput32::CORRECT_BAR_LIST, GuitarCaseInput32::DEFAULT_BAR_LIST, barRow(3, 6, 0)}},
        {"ToolboxInput23",
         {ToolboxInput23::CORRECT_PASSWORDS, ToolboxInput23::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"TvBoardLeftInput25",
         {TvBoardLeftInput25::CORRECT_PASSWORDS, TvBoardLeftInput25::DEFAULT_PASSWORDS, barRow(3, 9, 0)}},
        {"TvBoardRightInput25",
         {TvBoardRightInput25::CORRECT_BAR_LIST, TvBoardRightInput25::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"BedDrawerLeftInputTop26",
         {BedDrawerLeftInputTop26::CORRECT_BAR_LIST, BedDrawerLeftInputTop26::DEFAULT_BAR_LIST, barRow(4, 4, 1)}},
        {"BedDrawerRightInputCenter26",
         {BedDrawerRightInputCenter26::CORRECT_BAR_LIST, BedDrawerRightInputCenter26::DEFAULT_BAR_LIST, barRow(3, 4, 0)}},
        {"CottageInput30",
         {CottageInput30::CORRECT_PASSWORDS, CottageInput30::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"SilverBagInput15", {SilverBagInput15::CORRECT_BAR_LIST, SilverBagInput15::DEFAULT_BAR_LIST, barRow(6, 3, 0)}},
        {"Clock10",
         {{Clock10::CORRECT_SHORT_NEEDLE_ANGLE, Clock10::CORRECT_LONG_NEEDLE_ANGLE},
          {Clock10::DEFAULT_SHORT_NEEDLE_ANGLE, Clock10::DEFAULT_LONG_NEEDLE_ANGLE},
          needleAngles}},
        {"DrawerClock6", {DrawerClock6::CORRECT_BAR_LIST, DrawerClock6::DEFAULT_BAR_LIST, barRow(4, 10, 1)}},
        {"WoodBagInput3", {WoodBagInput3::CORRECT_BAR_LIST, WoodBagInput3::DEFAULT_BAR_LIST, barRow(6, 3, 0)}},
        {"WhiteBoxInput4", {WhiteBoxInput4::CORRECT_BAR_LIST, WhiteBoxInput4::DEFAULT_BAR_LIST, barRow(3, 6, 1)}},
        {"SuitcaseYellowInput1",
         {SuitcaseYellowInput1::CORRECT_BAR_LIST, SuitcaseYellowInput1::DEFAULT_BAR_LIST, barRow(4, 3, 0)}},
        {"TableRightInput1",
         {TableRightInput1::CORRECT_BAR_LIST, TableRightInput1::DEFAULT_BAR_LIST, barRow(3, 4, 1)}},
        {"Counter1", {Counter1::CORRECT_BAR_LIST, Counter1::DEFAULT_BAR_LIST, barRow(3, 2, 0)}},
        {"CounterJuiceInput",
         {CounterJuiceInput::CORRECT_BAR_LIST, CounterJuiceInput::DEFAULT_BAR_LIST, barRow(4, 3, 0)}},
        {"PianoInput2", {PianoInput2::CORRECT_ARRAY, std::vector<int>(7, 0), keyRun(7, PianoInput2::KEY_COUNT)}},
        {"TuktukInput1", {TuktukInput1::CORRECT_ARRAY, std::vector<int>(5, 0), keyRun(5, TuktukInput1::KEY_COUNT)}},
        {"TvBoardCenterInput9",
         {TvBoardCenterInput9::CORRECT_ARRAY, std::vector<int>(6, 0), keyRun(6, TvBoardCenterInput9::KEY_COUNT)}},
        {"TvBoardRightInput9",
         {TvBoardRightInput9::CORRECT_ARRAY, std::vector<int>(6, 0), keyRun(6, TvBoardRightInput9::KEY_COUNT)}},
        {"SuitcaseManInput7",
         {SuitcaseManInput7::CORRECT_PASSWORDS, SuitcaseManInput7::DEFAULT_PASSWORDS, barRow(3, 9, 0)}},
        {"BedDrawerLeftInputTop10",
         {BedDrawerLeftInputTop10::CORRECT_PASSWORDS, BedDrawerLeftInputTop10::DEFAULT_PASSWORDS,
          barRow(3, BedDrawerLeftInputTop10::LAST_VALUE, 0)}},
        {"ToolboxInput15",
         {ToolboxInput15::CORRECT_PASSWORDS, ToolboxInput15::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"SuitcaseYellowManInput14",
         {SuitcaseYellowManInput14::CORRECT_BAR_LIST, SuitcaseYellowManInput14::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"SuitcaseYellowInput14",
         {SuitcaseYellowInput14::CORRECT_BAR_LIST, SuitcaseYellowInput14::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"CoolerBoxInput14",
         {CoolerBoxInput14::CORRECT_ARRAY, std::vector<int>(6, 0), keyRun(6, CoolerBoxInput14::KEY_COUNT)}},
        {"TrashInput14", {TrashInput14::CORRECT_ARRAY, std::vector<int>(6, 0), keyRun(6, TrashInput14::KEY_COUNT)}},
        {"SuitcaseYellowInput21",
         {SuitcaseYellowInput21::CORRECT_ARRAY, std::vector<int>(5, 0), keyRun(5, SuitcaseYellowInput21::KEY_COUNT)}},
        {"SuitcaseBenchInput15",
         {SuitcaseBenchInput15::CORRECT_PASSWORDS, SuitcaseBenchInput15::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"CameraManBagInput19",
         {CameraManBagInput19::CORRECT_PASSWORDS, CameraManBagInput19::DEFAULT_PASSWORDS, barRow(3, 9, 0)}},
        {"CoolerBoxInput19",
         {CoolerBoxInput19::CORRECT_PASSWORDS, CoolerBoxInput19::DEFAULT_PASSWORDS, barRow(3, 9, 0)}},
        {"CounterJuice21", {CounterJuice21::CORRECT_BAR_LIST, CounterJuice21::DEFAULT_BAR_LIST, barRow(4, 3, 0)}},
        {"SantaBagInput17", {SantaBagInput17::CORRECT_BAR_LIST, SantaBagInput17::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"ToolboxSandInput17",
         {ToolboxSandInput17::CORRECT_BAR_LIST, ToolboxSandInput17::DEFAULT_BAR_LIST, barRow(3, 3, 0)}},
        {"CoolerBoxRedInput20",
         {CoolerBoxRedInput20::CORRECT_BAR_LIST, CoolerBoxRedInput20::DEFAULT_BAR_LIST, barRow(3, 3, 0)}},
        {"SuitcaseDiverInput20",
         {SuitcaseDiverInput20::CORRECT_BAR_LIST, SuitcaseDiverInput20::DEFAULT_BAR_LIST, barRow(3, 3, 0)}},
        {"GuitarCaseInput20",
         {GuitarCaseInput20::CORRECT_ARRAY, std::vector<int>(6, 0), keyRun(6, GuitarCaseInput20::KEY_COUNT)}},
        {"BoatBoxInput18", {BoatBoxInput18::CORRECT_PASSWORDS, BoatBoxInput18::DEFAULT_PASSWORDS, barRow(4, 9, 0)}},
        {"SuitcaseVenueInput17",
         {SuitcaseVenueInput17::CORRECT_BAR_LIST, SuitcaseVenueInput17::DEFAULT_BAR_LIST, barRow(4, 4, 0)}},
        {"RadioInput20", {RadioInput20::CORRECT_BAR_LIST, RadioInput20::DEFAULT_BAR_LIST, barRow(3, 3, 0)}},
        // A placement puzzle: nothing placed as it opens (every piece still in the bar).
        {"WashbasinGlass12", {glassTargets(), std::vector<int>(6, 0), glassGaps}},
    };
}

// A symbol lock's entry: one symbol of its button's row per button.
struct SymbolLockCode {
    // The symbols in button order, one for each button.
    std::vector<std::string> answer;
    std::vector<std::string> start;
    // Points to the lock class's own static table; nothing is copied or owned here.
    const SymbolLock::Pattern* pattern;
};

// Each symbol is looked up in the row of its own button only. With the rows {a, b} and {a, b}, the
// entry {b, a} passes, and {a, c} gives the message that button 2 has no "c".
std::string symbolRow(const std::vector<std::string>& symbols, const SymbolLock::Pattern& pattern) {
    // Equal lengths are what keeps pattern[i] in range in the loop.
    if (symbols.size() != pattern.size()) return "not " + std::to_string(pattern.size()) + " buttons";
    for (size_t i = 0; i < symbols.size(); ++i)
        if (std::find(pattern[i].begin(), pattern[i].end(), symbols[i]) == pattern[i].end())
            return "no symbol \"" + symbols[i] + "\" on button " + std::to_string(i + 1);
    return "";
}

// Kept apart from locks() because these answers are strings. The manifest marks such an entry with
// the input "symbols", and that mark decides which of the two maps is asked.
std::map<std::string, SymbolLockCode> symbolLocks() {
    return {
        {"TvBoardLeftInput5",
         {TvBoardLeftInput5::CORRECT_PASSWORDS, TvBoardLeftInput5::DEFAULT_PASSWORDS, &TvBoardLeftInput5::PATTERN}},
        {"BikeInput16", {BikeInput16::CORRECT_PASSWORDS, BikeInput16::DEFAULT_PASSWORDS, &BikeInput16::PATTERN}},
    };
}

std::vector<std::string> strings(const nlohmann::json& array) {
    std::vector<std::string> out;
    // A value of another type becomes a text no symbol is expected to match, so the comparison
    // fails with something readable and not with an exception.
    for (const auto& v : array) out.push_back(v.is_string() ? v.get<std::string>() : std::string("(not a string)"));
    return out;
}

// Works in both directions: each manifest entry is compared with the code's lock, and afterwards
// each lock of the code must have turned up in the manifest. A new lock therefore needs an entry
// in both places, and a removed one has to leave both.
TEST_F(ContentManifestTest, EveryLockMatchesTheCodeAndItsClueExistsOnceItsFileShips) {
    // Opened by its path in the source tree and not through FileUtils, so the manifest under test
    // is the one being edited.
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/res/Content.json");
    ASSERT_TRUE(in.good());
    // The last argument turns parse exceptions off; broken JSON gives a discarded value, which the
    // next line reports.
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(manifest.is_discarded()) << "res/Content.json is not JSON";
    ASSERT_TRUE(manifest.contains("locks"));
    std::map<std::string, Lock> code = locks();
    std::map<std::string, SymbolLockCode> symbolCode = symbolLocks();
    // Serves two checks: a second insert of the same name exposes a duplicate, and the loops at
    // the end use it to find locks that were never listed.
    std::set<std::string> listed;
    for (const auto& entry : manifest["locks"]) {
        std::string name = entry.value("class", "");
        SCOPED_TRACE(name);
        EXPECT_TRUE(listed.insert(name).second) << "listed twice";
        // An entry without "input" yields "" here and is treated as a numeric lock.
        if (entry.value("input", "") == "symbols") {
            // Tested before the lookup, because operator[] on an unknown name would add an empty
            // lock to the map.
            ASSERT_TRUE(symbolCode.count(name)) << "a symbol lock the test does not know: add it to symbolLocks()";
            const SymbolLockCode& lock = symbolCode[name];
            // at() throws when the key is missing, so an entry cannot leave out its answer or
            // start state unnoticed.
            std::vector<std::string> answer = strings(entry.at("answer"));
            std::vector<std::string> start = strings(entry.at("start"));
            EXPECT_EQ(answer, lock.answer) << "the manifest's answer is the code's";
            EXPECT_EQ(start, lock.start) << "the manifest's start state is the lock's";
            EXPECT_NE(answer, start) << "the answer differs from the start state";
            EXPECT_EQ(symbolRow(answer, *lock.pattern), "");
        } else {
            // Stopping here also protects the call of `legal` below: an entry that operator[] had
            // just created would hold an empty function, and calling that throws.
            ASSERT_TRUE(code.count(name)) << "a lock the test does not know: add it to locks()";
            const Lock& lock = code[name];
            std::vector<int> answer = ints(entry.at("answer"));
            std::vector<int> start = ints(entry.at("start"));
            EXPECT_EQ(answer, lock.answer) << "the manifest's answer is the code's";
            EXPECT_EQ(start, lock.start) << "the manifest's start state is the lock's";
            // A lock whose answer equals its start state would already stand solved when it opens.
            EXPECT_NE(answer, start) << "the answer differs from the start state";
            // Comparing with "" and not just testing for success makes a failure print the reason
            // the check returned.
            EXPECT_EQ(lock.legal(answer), "");
        }

        const auto& clue = entry.at("clue");
        std::string file = clue.value("file", "");
        std::string node = clue.value("node", "");
        // ASSERT leaves the whole test, so the entries after a clue without file or node are not
        // checked in that run.
        ASSERT_FALSE(file.empty());
        ASSERT_FALSE(node.empty());
        EXPECT_FALSE(clue.value("shows", "").empty()) << "say what the clue shows";
        // A clue whose scene file does not exist yet is passed over. From the moment the file is
        // there, it has to load and contain the named node.
        if (engine::FileUtils::getInstance().isFileExist(file)) {
            engine::Node* root = load(file);
            ASSERT_NE(root, nullptr) << file;
            EXPECT_NE(engine::SceneReader::findNode(root, node, file), nullptr) << file << ": " << node;
        }
    }
    // The reverse direction: the loop above sees only what the manifest lists, so a lock left out
    // of it would otherwise go unnoticed.
    for (const auto& [name, lock] : code) EXPECT_TRUE(listed.count(name)) << name << " is missing from the manifest";
    for (const auto& [name, lock] : symbolCode)
        EXPECT_TRUE(listed.count(name)) << name << " is missing from the manifest";
}

// Tests the checks themselves, with input they must refuse and input they must accept. A check
// that returned "" for everything would let the manifest test pass with any answer.
TEST_F(ContentManifestTest, TheLegalityChecksRefuseWhatTheLocksCannotTake) {
    EXPECT_NE(phoneStroke({1, 3, 2, 4, 5, 6, 7, 8, 9}), "") << "1 to 3 passes 2";
    // 8 comes twice and 9 is missing: the length is right, but the set holds only eight numbers.
    EXPECT_NE(phoneStroke({1, 2, 3, 4, 5, 6, 7, 8, 8}), "");
    // Each leg of this stroke joins two points with no open point between them.
    EXPECT_EQ(phoneStroke({1, 2, 3, 6, 5, 4, 7, 8, 9}), "");
    EXPECT_NE(remoteKeys({1, 1, 2, 3, 4}), "");
    // Here the keys are all different, so it is the range that refuses 0.
    EXPECT_NE(remoteKeys({0, 1, 2, 3, 4}), "");
    // The highest number may come first, since only repeats and unknown keys matter.
    EXPECT_EQ(remoteKeys({9, 1, 2, 3, 4}), "");
    EXPECT_NE(barRow(3, 6, 1)({0, 2, 3}), "") << "a bar whose blank never returns";
    EXPECT_NE(barRow(3, 3, 0)({1, 2}), "");
    EXPECT_EQ(barRow(3, 3, 0)({0, 3, 1}), "");
    // The length is right, but 4 is not one of three keys; the next line has legal keys and too
    // few of them.
    EXPECT_NE(keyRun(5, 3)({1, 2, 3, 4, 1}), "");
    EXPECT_NE(keyRun(5, 3)({1, 2, 3}), "");
    EXPECT_NE(needleAngles({0, 90}), "") << "the top";
    EXPECT_NE(needleAngles({45, 90}), "") << "between two marks";
    EXPECT_EQ(needleAngles({210, 90}), "");
    // Starting from the real targets gives a list known to pass, so the refusal after a change
    // comes from that change.
    std::vector<int> gaps = glassTargets();
    EXPECT_EQ(glassGaps(gaps), "");
    // Index 1 is the height of the first piece, which must lie above the band's lower end by more
    // than the snapping distance.
    gaps[1] = 150;
    EXPECT_NE(glassGaps(gaps), "") << "a gap the drag band cannot reach";
    gaps = glassTargets();
    gaps[2] = gaps[0] + 20;
    gaps[3] = gaps[1] - 20;
    EXPECT_NE(glassGaps(gaps), "") << "two gaps in one snapping square";
    // One x and one y describe a single piece, so the length check refuses the list before any
    // place is looked at.
    EXPECT_NE(glassGaps({230, 520}), "");
    const SymbolLock::Pattern pattern = {{"a", "b"}, {"a", "b"}};
    EXPECT_NE(symbolRow({"a", "c"}, pattern), "") << "a symbol its row does not hold";
    // One symbol for two buttons is refused by length, although the symbol itself is legal.
    EXPECT_NE(symbolRow({"a"}, pattern), "");
    EXPECT_EQ(symbolRow({"b", "a"}, pattern), "");
}

}  // namespace
}  // namespace itemtest
