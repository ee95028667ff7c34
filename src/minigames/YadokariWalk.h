#pragma once
// The hermit-crab path mini-game: the player drags from the crab and draws a path; when the finger
// lifts the crab walks it at a fixed speed and must reach the level's goal tape without touching
// fish, walking crabs, rotating balls, obstacles or a footprint while it is stamped down. A power
// button stops the walking crabs and the balls. The next level waits one screen above and scrolls
// in on a goal. The story plays levels 1 to 5 and completes 2013; the replay opens on a panel of
// fifteen levels.

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "minigames/PhysicsGameLayer.h"

namespace engine {
class Node;
class PhysicsContact;
}  // namespace engine

class YadokariWalk : public PhysicsGameLayer {
public:
    static constexpr const char* LAYER_NAME = "YadokariWalk.csb";
    static constexpr const char* LEVEL_KEY = "YadokariWalk";
    static constexpr const char* LEVEL_FILE_PREFIX = "YadokariWalk_";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 72;
    // The instruction card of level n shows sentence CARD_SENTENCE + n.
    static constexpr SentenceManager::SentenceType CARD_SENTENCE = 71;
    static constexpr int MAX_LEVEL = 15;
    static constexpr int LAST_STORY_LEVEL = 5;

    static constexpr const char* WALKING_CRAB = "ObjectLayers/Game/Images/DrawObjGame_umi_kani.png";
    static constexpr const char* FOOTPRINT = "ObjectLayers/Game/Images/YadokariWalk_asi.png";
    static constexpr const char* FISH = "ObjectLayers/Game/Images/YadokariWalk_fish_hitode.png";
    static constexpr const char* STARFISH = "ObjectLayers/Game/Images/YadokariWalk_fish_hitode 2.png";
    static constexpr const char* GOAL_TAPE = "ObjectLayers/Game/Images/YadokariWalk_goal_tape.png";
    static constexpr const char* POWER_BUTTON = "ObjectLayers/Game/Images/YadokariWalk_player_button12_dengen.png";
    static constexpr const char* BALL_HOLDER = "Images/clear.png";
    static constexpr const char* WALK_PICTURE_1 = "YadokariWalk_yadokari 2.png";
    static constexpr const char* WALK_PICTURE_2 = "YadokariWalk_yadokari 3.png";

    // Category bits of the bodies, and their collision and contact-test masks.
    struct Category {
        static constexpr int Goal = 1;
        static constexpr int Enemy = 2;
        static constexpr int Me = 4;
        static constexpr int Block = 8;
        static constexpr int Foot = 16;
        static constexpr int Hitode = 32;
        static constexpr int Crab = 64;
        static constexpr int Ball = 128;
        static constexpr int Button = 256;
    };
    struct Collision {
        static constexpr int Goal = 0;
        static constexpr int Enemy = 0;
        static constexpr int Me = 0;
        static constexpr int Block = 0;
        static constexpr int Foot = 0;
        static constexpr int Hitode = 0;
        static constexpr int Crab = 0;
        static constexpr int Ball = 0;
        static constexpr int Button = 0;
    };
    struct Contact {
        static constexpr int Goal = 4;
        static constexpr int Enemy = 4;
        static constexpr int Me = 499;
        static constexpr int Block = 4;
        static constexpr int Foot = 4;
        static constexpr int Hitode = 4;
        static constexpr int Crab = 4;
        static constexpr int Ball = 4;
        static constexpr int Button = 4;
    };

    // A skip was accepted in the game's skip dialog.
    static bool ClearFlg;

    static YadokariWalk* create();
    ~YadokariWalk() override;
    void update(float dt) override;
    using GameLayer::init;
    bool init() override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void restart() override;
    // Also stops the crab's walk.
    void stopAttempt() override;
    // Solves the game once a skip was accepted; nothing otherwise.
    void incentive() override;

    void reset();
    void setup();
    void setup2();
    void addPhysicsBody(engine::ui::ImageView* view, int n);
    void setupObject(engine::Node* node, int category, int collision, int contact);
    void footAction(engine::Node* node);
    void showTutorial();
    void showLevelSelect();
    void next();
    void gameOver();
    void clearAnimation();
    using GameLayer::close;
    void close();
    // Called by the play scene for contacts while this game is on top; true.
    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual void onContactSeparate(engine::PhysicsContact& contact);

    engine::ui::ImageView* getCrab() const { return me; }
    engine::Node* getBase2() const { return base2; }
    const engine::Vector<engine::Node*>& getWalkingCrabs() const { return walkingCrabs; }
    const engine::Vector<engine::Node*>& getFootprints() const { return footprints; }
    const engine::Vector<engine::Node*>& getBalls() const { return balls; }
    const std::vector<engine::Vec2>& getPath() const { return path; }
    float getPathLength() const { return pathLength; }
    bool isDragging() const { return dragging; }
    bool isStanding() const { return standing; }

protected:
    YadokariWalk();

private:
    void step(size_t leg);
    // The walking-crab, ball and footprint lists: nodes of a level left behind are dropped.
    void dropLevel(int n);
    void pressButton(engine::Node* button);
    void caught();
    void addLevelBodies(engine::Node* root, int n);

    engine::Node* base2 = nullptr;
    engine::ui::ImageView* me = nullptr;
    engine::Vector<engine::Node*> walkingCrabs;
    engine::Vector<engine::Node*> footprints;
    engine::Vector<engine::Node*> balls;
    std::vector<engine::Vec2> path;
    engine::Vec2 currentPoint;
    engine::Vec2 touchDownPoint;
    engine::Vec2 lastDrawnPoint;
    float pathLength = 0.0f;
    bool dragging = false;
    bool standing = false;
    // The device class, asked once: the walking crabs read it every frame.
    bool tablet = false;
    // A path that left the design area is logged once per drag.
    bool offScreenLogged = false;
};
