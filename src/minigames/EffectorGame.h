#pragma once
// The turning coloured tiles: effectors with four coloured sides, joined by cables; a tap turns an
// effector a quarter clockwise, a cable lights when the two sides facing across it match, and the
// board is solved when every cable is lit. Every board is solved with all effectors at rotation 0.
// The story plays level 1 of the night town; the replay offers a retry and the next level after
// each solve, up to level 12.

#include <map>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "framework/GameLayer.h"

namespace engine {
class PhysicsContact;
}
namespace engine::ui {
class ImageView;
}

class EffectorGame : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "EffectorGame.csb";
    static constexpr const char* BOARD_PREFIX = "EffectorGame";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 64;
    static constexpr SentenceManager::SentenceType RETRY_SENTENCE = 50;
    static constexpr int MAX_LEVEL = 12;
    // The hint leaves this many effectors for the player.
    static constexpr int HINT_LEAVES = 3;

    // One effector: its neighbour in each side position (clockwise; a placeholder with tag -1
    // where there is none) and the colour now facing each position.
    struct Status {
        std::vector<engine::ui::Widget*> neighbours;
        std::vector<engine::Color3B> colors;
    };

    static EffectorGame* create();
    ~EffectorGame() override;
    using GameLayer::init;
    bool init() override;
    void update(float dt) override;

    // While the hint button is visible.
    bool canShowHint() override;
    // A fresh board of the level behind a black fade.
    void restart() override;
    // Turns all effectors but the last three back to rotation 0, one a second, and fixes them.
    void incentive() override;

    void setup();
    void rotateEffector(engine::ui::Widget* effector);
    void setEffectorColor(engine::ui::Widget* effector);
    bool isCorrect();
    void clearAnimation();
    // Ends the game and pops it; the play scene's own pop goes through the base's close.
    void close();
    using GameLayer::close;
    void next();
    void startAnimation();
    void showAlart();
    void showLevelSelect();
    void showParticle(const engine::Vec2& point);
    void getColorEffector(const engine::Color3B& color);
    bool onContactBegin(engine::PhysicsContact& contact);

    int getCurrentLevel() const { return level; }
    const std::vector<engine::ui::Widget*>& getEffectors() const { return effectors; }
    const std::map<int, engine::ui::Widget*>& getCables() const { return cables; }
    const std::vector<Status>& getStatuses() const { return statuses; }
    bool isBoardReady() const { return boardReady; }
    bool isCleared() const { return cleared; }
    bool isHintRunning() const { return hintRunning; }
    engine::ui::Widget* getNextButton() const { return nextButton; }
    engine::ui::Widget* getRetryButton() const { return retryButton; }

protected:
    EffectorGame() = default;

private:
    void turnEnded(engine::ui::Widget* effector);
    void hintStep(int index, int last);
    // Hides the retry screen (retry and the dark overlay).
    void hideRetryScreen();
    static int cableKey(int a, int b);
    static int numberOf(const engine::Node* effector);

    std::string fileName;
    std::vector<Status> statuses;
    std::vector<engine::ui::Widget*> effectors;
    std::map<int, engine::ui::Widget*> cables;
    // The placeholders that stand for "no neighbour", kept alive with the board.
    std::vector<engine::RefPtr<engine::ui::Widget>> placeholders;
    engine::ui::Widget* base = nullptr;
    engine::ui::Widget* levelPanel = nullptr;
    engine::ui::Widget* nextButton = nullptr;
    engine::ui::Widget* retryButton = nullptr;
    engine::ui::Widget* selectButton = nullptr;
    engine::ui::Widget* alart = nullptr;
    engine::ui::ImageView* left = nullptr;
    engine::ui::ImageView* right = nullptr;
    bool boardReady = false;
    bool cleared = false;
    bool hintRunning = false;
};
