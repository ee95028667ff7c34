#pragma once
// The base of the mini-games played as levels on the physics world (the line drawing, the crab
// path): the level stored under the game's key, each level a scene file of its own added under a
// holder node as "root", the level panel, the retry after a lost attempt, the story's skip and
// close, and the clear keys.
//
// Three rules hold for every such game:
// - the level used for building is kept within 1 .. maxLevel, whatever the store holds (the key
//   keeps its value for the panel's marks);
// - a solved level never lowers the stored unlock (max of the stored value and level + 1);
// - the first decisive contact of an attempt (goal or hazard) takes the playing flag, so a ball
//   or crab that leaves the goal and enters it again is counted once; building a level re-arms it.

#include <functional>
#include <string>

#include "framework/FrameworkCommon.h"
#include "framework/GameLayer.h"

namespace engine {
class Node;
class PhysicsContact;
class PhysicsShape;
}  // namespace engine

class PhysicsGameLayer : public GameLayer {
public:
    static constexpr SentenceManager::SentenceType CLOSE_CAPTION = 33;
    static constexpr SentenceManager::SentenceType SKIP_QUESTION = 84;
    static constexpr SentenceManager::SentenceType INVENTORY_FULL = 4;
    static constexpr SentenceManager::SentenceType RETRY_CAPTION = 50;
    static constexpr int FULL_INVENTORY = 14;
    static constexpr float PANEL_VOLUME = 0.7f;
    // The touch conversion's centre: the middle of the design area.
    static constexpr float CENTRE_X = FrameworkCommon::DESIGN_WIDTH / 2;
    static constexpr float CENTRE_Y = FrameworkCommon::DESIGN_HEIGHT / 2;

    // The node of a contact's shape, null when its body is gone.
    static engine::Node* nodeOf(const engine::PhysicsShape* shape);
    static int categoryOf(const engine::Node* node);
    // Of the contact's two nodes, the first whose body's category is one of the bits; null when
    // neither is.
    static engine::Node* nodeWithCategory(const engine::PhysicsContact& contact, int categories);

    // While "hint" or "gameSkip" is visible.
    bool canShowHint() override;
    // The goal contact decides these games: nothing to alert, animate or check on demand.
    void showAlart();
    void startAnimation();
    bool isCorrect();
    // Drops the drawn strokes (the children of "base" tagged 0 .. strokeCount - 1).
    void removeAll();
    // Ends the attempt on the board now shown: no contact, fall or timed step of it counts any
    // more. A level chosen on the panel is built only after this, so that a ball or crab still
    // on its way cannot credit its goal to the chosen level.
    virtual void stopAttempt();

    engine::Node* getBase() const { return base; }
    engine::ui::Widget* getLevelPanel() const { return levelPanel; }
    engine::ui::Widget* getRetry() const { return retry; }
    engine::ui::Widget* getSelect() const { return select; }
    engine::ui::Widget* getGameSkip() const { return gameSkip; }
    int getStrokeCount() const { return strokeCount; }

    bool isPlaying() const { return playing; }
    // The level the store holds (its raw value, for the panel's marks).
    int getStoredLevel() const;
    // The level the next build uses: the current level within 1 .. maxLevel.
    int getBuildLevel() const;

protected:
    PhysicsGameLayer(std::string levelKey, std::string levelFilePrefix);

    // The stored level; 0 (absent) is written back as 1 and flushed.
    int readStoredLevel();
    // The solved current level unlocks the next: max(stored, level + 1), flushed.
    void saveSolvedLevel();
    void saveSolvedLevel(int unlocked);
    // Takes the attempt's one decisive contact: true once per build while playing.
    bool takeDecisiveContact();

    // The nodes every such scene file has: "base", "level", "retry", "select" and "gameSkip", and
    // the caption of "retry/label". False (each missing node logged) when one is missing.
    bool findLevelNodes(const char* layerFile);

    std::string levelFile(int n) const;
    // Replaces the holder's "root" by the scene file of the level (named "root"), dropping its
    // child `dropped` when there is one. Null, logged, when the file cannot be read.
    engine::Node* loadLevel(engine::Node* holder, int n, const char* dropped);

    // The panel's buttons "1" .. count: marked ("label" shown) below the unlock, white and live
    // up to it, grey and dead above; a tap plays YES_BTN, hides the panel, stops the running
    // attempt and chooses the level.
    // Its "close" button is captioned and shown while playing; a tap plays NO_BTN and hides it.
    void showLevelPanel(engine::ui::Widget* panel, int count, int unlocked, std::function<void(int)> choose);

    // The retry after a lost attempt: the overlay and "retry" fade in after 1.5 s; a tap on
    // "retry" restarts the level and puts both away.
    void bindRetry(engine::ui::Widget* button);
    void showRetry(engine::ui::Widget* button);

    // "select" at height y, shown in replay only: a tap plays YES_BTN and runs openPanel.
    void bindSelect(float y, std::function<void()> openPanel);
    // "gameSkip" at height y, shown in the story only: a tap asks the skip's dialog, whose Yes runs
    // onYes.
    void bindSkip(float y, std::function<void()> onYes);
    // The level's instruction card: after `delay` it fades in, then takes a tap; its "label" shows
    // the sentence. A tap fades it out and removes it, then onGone runs.
    void showCard(engine::ui::Widget* card, float delay, SentenceManager::SentenceType sentence,
                  std::function<void()> onGone);

    // The skip's Yes / No dialog (sentence 84, no icon, its inner "frame" hidden); Yes runs onYes.
    void showSkipDialog(std::function<void()> onYes);
    // The story's outcome at the decisive win, with the level's keys (input is blocked through the
    // clear that follows): the condition completed, unless replayed from the title.
    void recordStorySolve(ProgressManager::ConditionType solved);
    // The solved story game's close: the input block ends, the full-inventory warning shows when
    // the bar is full, and the layer leaves the stack.
    void closeStory();
    // The write-only clear keys "SlidePuzzle_" + level and "SlidePuzzleHint_" + level.
    void writeClearKeys(bool flush);
    // COLLISION, then the star particle at the point for 2 s.
    void showParticle(const engine::Vec2& point);
    // Whether the point lies in the design area (strokes and paths are drawn only there).
    static bool onScreen(const engine::Vec2& point);
    // Behind the play scene's fade, `build` lays the level out again unless the layer was popped
    // while the screen went black.
    void rebuildBehindFade(std::function<void()> build);
    // A touch point pulled towards the design centre for a holder shown at the scale.
    static engine::Vec2 convertTouch(const engine::Vec2& point, float scale, float factor);

    const std::string levelKey;
    const std::string levelFilePrefix;
    bool playing = false;
    // The holder of the level and of the drawn strokes.
    engine::Node* base = nullptr;
    engine::ui::Widget* levelPanel = nullptr;
    engine::ui::Widget* retry = nullptr;
    engine::ui::Widget* select = nullptr;
    engine::ui::Widget* gameSkip = nullptr;
    // Strokes drawn on the current level; stroke k's pieces are tagged k.
    int strokeCount = 0;
};
