#pragma once
// The line-drawing mini-game: the player draws strokes with a limited ink bar, each piece a static
// physics segment, then taps the ball to release it; it must roll into the goal figure's catch.
// A crab, a bird or a fall below the screen loses the attempt. The story plays levels 1 to 4 and
// completes 2011; the replay opens on a panel of twelve levels unlocked one after another.

#include <array>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "minigames/PhysicsGameLayer.h"

namespace engine {
class Node;
class PhysicsContact;
}  // namespace engine

class DrawObjGame : public PhysicsGameLayer {
public:
    static constexpr const char* LAYER_NAME = "DrawObjGame.csb";
    static constexpr const char* LEVEL_KEY = "DrawObjGame";
    static constexpr const char* LEVEL_FILE_PREFIX = "DrawObjGame_";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 69;
    static constexpr int MAX_LEVEL = 12;
    static constexpr int LAST_STORY_LEVEL = 4;
    static constexpr int POINT_CAPACITY = 2000;
    static constexpr float INK = 200.0f;
    static constexpr float INK_EMPTY = 50.0f;
    static constexpr float INK_PER_POINT = 0.06f;
    static constexpr float FALL_Y = -100.0f;

    static constexpr const char* BALL = "ObjectLayers/Game/Images/DrawObjGame_ball.png";
    static constexpr const char* GOAL = "ObjectLayers/Game/Images/DrawObjGame_woman_recieve.png";
    static constexpr const char* CRAB = "ObjectLayers/Game/Images/DrawObjGame_umi_kani.png";
    static constexpr const char* BIRD = "ObjectLayers/Game/Images/DrawGameObj_kotori.png";

    // Category bits of the bodies.
    struct Category {
        static constexpr int Goal = 1;
        static constexpr int Enemy = 2;
        static constexpr int Ball = 4;
        static constexpr int Block = 8;
        static constexpr int Bar = 16;
        static constexpr int Bird = 32;
    };
    struct Collision {
        static constexpr int Goal = 0;
        static constexpr int Enemy = 0;
        static constexpr int Ball = 56;
        static constexpr int Block = 4;
        static constexpr int Bar = 4;
        static constexpr int Bird = 0;
    };
    struct Contact {
        static constexpr int Goal = 4;
        static constexpr int Enemy = 4;
        static constexpr int Ball = 35;
        static constexpr int Block = 0;
        static constexpr int Bar = 0;
        static constexpr int Bird = 4;
    };

    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static DrawObjGame* create();
    ~DrawObjGame() override;
    void update(float dt) override;
    using GameLayer::init;
    bool init() override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void restart() override;
    // Also holds the ball where it is, so that it reaches no goal on the way to the rebuild.
    void stopAttempt() override;
    // Solves the game once a skip was accepted; nothing otherwise.
    void incentive() override;

    void setup();
    void setupObject(engine::Node* node, int category, int collision, int contact);
    void setupGoal(engine::ui::ImageView* goal);
    void showTutorial();
    void showLevelSelect();
    void next();
    void gameOver();
    void clearAnimation();
    using GameLayer::close;
    void close();
    // Called by the play scene for every contact that begins while this game is on top; true.
    virtual bool onContactBegin(engine::PhysicsContact& contact);

    engine::ui::ImageView* getBall() const { return ball; }
    engine::ui::Widget* getPencil() const { return pencil; }
    const engine::Vector<engine::Node*>& getSegments() const { return segments; }
    int getPointCount() const { return pointCount; }
    bool isDrawing() const { return drawing; }
    bool isContact() const { return contact; }

protected:
    DrawObjGame();

private:
    void bindBall(engine::ui::ImageView* node);
    void drawSegment(const engine::Vec2& from, const engine::Vec2& to);

    engine::ui::Widget* pencil = nullptr;
    engine::ui::ImageView* ball = nullptr;
    engine::Vec2 currentPoint;
    std::array<engine::Vec2, POINT_CAPACITY> points{};
    int pointCount = 0;
    engine::Vector<engine::Node*> segments;
    bool drawing = false;
    bool contact = false;
    // A stroke that left the design area is logged once.
    bool offScreenLogged = false;
    bool emptyLogged = false;
};
