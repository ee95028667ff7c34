#pragma once
// What several mini-games do alike beyond their base: the skip question, the spare star effect and
// the clear marks that a few of them write on every solve.

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"

class ObjectLayer;

namespace engine {
class Action;
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

class MiniGameHelper {
public:
    static constexpr int SKIP_SENTENCE = 84;
    static constexpr const char* SLIDE_PUZZLE_KEY = "SlidePuzzle_";
    static constexpr const char* SLIDE_PUZZLE_HINT_KEY = "SlidePuzzleHint_";

    // The Yes/No question "skip this puzzle?" without an icon; Yes runs the callback (after the
    // dialog's own YES sound), No closes the dialog.
    static void showSkipDialog(std::function<void()> onYes);
    // The same question with the text given (the meter lock's two sentences).
    static void showSkipDialog(const std::string& text, std::function<void()> onYes);
    // COLLISION at 0.7 and, 0.1 s later, the star particles at the point on the layer (scale 0.5,
    // z 100), gone after 2 s.
    static void showParticle(engine::Node* layer, const engine::Vec2& point);
    // "SlidePuzzle_" + level = true and "SlidePuzzleHint_" + level = whether the hint was used; not
    // flushed (nothing reads them back).
    static void writeClearMarks(int level, bool hintUsed);
    // Drops the textures of the game's large pictures when it goes; a null picture or one without
    // a file is passed over.
    static void dropPictures(std::initializer_list<const engine::ui::ImageView*> pictures);
    // Pops the game off the running play scene, only while it is still the top layer.
    static void popIfTop(ObjectLayer* game);
    // Timed work that acts on the board now shown (hint steps, delayed win tests, a lost attempt's
    // game over, an undo's second half) carries this tag on the node it runs on; every rebuild of
    // the board (retry, next, restart, a level chosen on a panel) stops it first, so that none of
    // it turns, locks, tints or scores the board built after.
    static constexpr int BOARD_STEP_TAG = 0x6B0A;
    // Runs the step on the owner after the wait, as a step of the owner's board.
    static engine::Action* afterOnBoard(engine::Node* owner, float seconds, std::function<void()> step);
    // Tags the action as the board's and runs it on the node.
    static engine::Action* runOnBoard(engine::Node* node, engine::Action* action);
    // Stops every board step running on each of the nodes (null ones are passed over).
    static void stopBoardSteps(std::initializer_list<engine::Node*> owners);
    static bool sameColour(const engine::Color3B& a, const engine::Color3B& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};
