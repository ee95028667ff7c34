#pragma once
// The tower-of-Hanoi mini-game: numbered discs on up to five pegs; a tap on a peg lifts its top
// disc, a second tap puts it on a peg (never on a disc as wide or narrower) and the game is won
// when every disc stands on the last peg. The story plays level 1 of the beach; after the story
// is cleared the title replays four levels from a level panel.

#include <string>
#include <vector>

#include "framework/GameLayer.h"

namespace engine::ui {
class ImageView;
}

class TowerOfHanoi : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "TowerOfHanoi.csb";
    static constexpr const char* KEY = "TowerOfHanoi";
    static constexpr const char* HINT_BOARD = "TowerOfHanoi1_Hint.csb";
    static constexpr const char* DISC_PICTURE = "TowerOfHanoi_parts.png";
    static constexpr const char* DISC_FONT = "mgenplus-1c-regular.ttf";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 67;
    static constexpr SentenceManager::SentenceType LEVEL_TITLE_BEFORE_FIRST = 18;
    static constexpr SentenceManager::SentenceType CLOSE_SENTENCE = 33;
    static constexpr int MAX_LEVEL = 12;
    static constexpr int LEVEL_COUNT = 4;
    static constexpr int MAX_DISCS = 10;
    static constexpr int MAX_PEGS = 5;
    // The discs stack from this height of the board upwards.
    static constexpr int LANDING_BASE = 550;
    static constexpr float LIFT = 200.0f;
    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static TowerOfHanoi* create();
    ~TowerOfHanoi() override;
    using GameLayer::init;
    bool init() override;
    void update(float dt) override;

    // The points are kept; nothing reads them.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;

    // While the hint button or the game-skip button is visible.
    bool canShowHint() override;
    // The board again behind a black fade.
    void restart() override;
    // The story's easier board and the skip button; after a confirmed skip, the clear.
    void incentive() override;

    void showLevelSelect();
    void setup();
    void setupTouchEvent(engine::ui::ImageView* peg);
    void up(engine::ui::ImageView* peg);
    engine::ui::ImageView* getTopObject(engine::ui::ImageView* peg);
    void cancel(engine::ui::ImageView* peg);
    void put(engine::ui::ImageView* peg);
    bool canPut(engine::ui::ImageView* peg);
    bool isCorrect();
    // Ends the game and pops it; the play scene's own pop goes through the base's close.
    void close();
    using GameLayer::close;
    void clearAnimation();
    void showParticle(const engine::Vec2& point);
    void startAnimation();
    void next();

    int getPegCount() const { return pegCount; }
    const std::vector<engine::ui::ImageView*>& getDiscs() const { return discs; }
    engine::ui::ImageView* getLiftedDisc() const { return liftedDisc; }
    engine::ui::Widget* getLevelPanel() const { return levelPanel; }
    engine::ui::Widget* getSelectButton() const { return selectButton; }
    engine::ui::Widget* getGameSkipButton() const { return gameSkipButton; }

protected:
    TowerOfHanoi() = default;

private:
    std::string fileName;
    engine::ui::ImageView* base = nullptr;
    engine::ui::ImageView* liftedDisc = nullptr;
    engine::ui::Widget* levelPanel = nullptr;
    engine::ui::Widget* selectButton = nullptr;
    engine::ui::Widget* gameSkipButton = nullptr;
    int pegCount = 0;
    std::vector<engine::ui::ImageView*> discs;
    engine::Vec2 lastPoint;
};
