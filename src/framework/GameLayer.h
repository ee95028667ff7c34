#pragma once
// The base every mini-game derives from: a 640 x 736 object layer with the mini-games' sprite
// sheet, the replay flag (the story is cleared: condition 2002), tutorial pages over a dark overlay
// with a skip button, restart and hint buttons under the header and the "clear" presentation.
// While a mini-game exists the inventory bar shows no item icons and the memo pad does not open.
//
// A mini-game's init uses it in this order: GameLayer::init; its scene file, whose widgets fill
// the fields below (loadGameScene does that for the usual node names); a tap on the overlay bound
// to tutorial() with a callback that completes its tutorial condition; localize; setupUI; and
// startTutorial last.

#include <functional>
#include <string>

#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/base/Vector.h"
#include "framework/ObjectLayer.h"

namespace engine::ui {
class Button;
class ImageView;
class Widget;
}  // namespace engine::ui

class GameLayer : public ObjectLayer {
public:
    static constexpr const char* SPRITE_SHEET = "GameSpriteSheet.plist";
    static constexpr SentenceManager::SentenceType SKIP_TITLE = 48;
    // The clear picture on every device but a Chinese or Korean one with its font.
    static constexpr const char* CLEAR_ENGLISH = "clearEnglish.png";

    ~GameLayer() override;

    using ObjectLayer::init;
    bool init() override;

    // Whether the mini-game can give its own hint now.
    virtual bool canShowHint();
    // Starts the mini-game over.
    virtual void restart();
    // Gives the mini-game's own hint.
    virtual void incentive();

    // skippable: the player has seen this tutorial before; the callback runs when the pages are
    // skipped.
    void startTutorial(bool skippable, std::function<void()> callback);
    // One step through the pages; the callback runs after the last one.
    void tutorial(std::function<void()> callback);
    void tutorial();
    // Page i's "label" gets the current font and sentence first + i.
    void localize(SentenceManager::SentenceType first);
    // Places the restart and hint buttons 150 below the header's y on the play scene (converted
    // into their own parent's space) and binds them.
    void setupUI();
    void showClearLabel();
    // Takes the tutorial pages off the layer for good.
    void removeTutorialLayer();

    void close(std::function<void()> callback) override;

    // A mini-game draws from the touch hooks itself; none is used on the base.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void loadLayer() override;
    void mix() override;
    // No inventory item is used on a mini-game.
    bool canMix() override;

    bool isBonus() const { return bonus; }
    int getPageIndex() const { return pageIndex; }
    int getLevel() const { return level; }
    int getMaxLevel() const { return maxLevel; }
    const engine::Vector<engine::ui::Widget*>& getTutorialPages() const { return tutorialPages; }
    engine::ui::Widget* getHintButton() const { return hintButton; }
    engine::ui::ImageView* getClearLabel() const { return clearLabel; }
    engine::ui::Widget* getRestartButton() const { return restartButton; }
    engine::ui::ImageView* getBlackOverlay() const { return blackOverlay; }
    engine::ui::Button* getSkipButton() const { return skipButton; }

protected:
    GameLayer();

    // Loads the scene file, takes its "front" as the only view and fills the widget fields and the
    // pages "tutorial_1", "tutorial_2", ... from the root's children. "front", "black", "clear" and
    // "tutorial_1" are required (null, with a log line naming the file and the node, without
    // them); "hint", "restart" and "skip" may be absent.
    engine::Node* loadGameScene(const std::string& file);

    static bool isStoryCleared();

    // The start every mini-game shares after GameLayer::init: its scene file (loadGameScene), a
    // tap on the overlay turning the pages and completing the tutorial condition after the last,
    // the pages' texts from the first sentence on, the header buttons, and — when startsTutorial —
    // the pages themselves, skippable once the condition is complete. False when the file fails.
    // afterLastPage runs after the condition when the last page is dismissed.
    bool startMiniGame(const std::string& file, ProgressManager::ConditionType tutorialCondition,
                       SentenceManager::SentenceType firstPage, bool startsTutorial,
                       std::function<void()> afterLastPage = {});
    // Whether the hint button is up: the mini-games give their own hint exactly then.
    bool isHintButtonShown() const;

    // The root of the scene file loadGameScene read; null before.
    engine::Node* gameRoot = nullptr;
    engine::Vector<engine::ui::Widget*> tutorialPages;
    int pageIndex = 0;
    int maxLevel = 0;
    int level = 1;
    bool bonus = false;
    engine::ui::Widget* hintButton = nullptr;
    engine::ui::ImageView* clearLabel = nullptr;
    engine::ui::Widget* restartButton = nullptr;
    engine::ui::ImageView* blackOverlay = nullptr;
    engine::ui::Button* skipButton = nullptr;
};
