#pragma once
// The beach seen from the left wall (view 19): a woman with a beach ball, dolphins jumping in the
// sea, the flat ball and the scoop on the sand. Once the ball is pumped up (item 1108 used) every
// opening starts the rally: the woman serves, the ball flies at the player growing from half size
// to three times its size, and a finger on the screen while it is almost at full size (scale
// strictly between 2.5 and 3.0) returns it. The fourth return wins (condition 2120) and the
// picture stays in its after-game state; a ball that reaches full size hits the player and the
// close-up closes itself. The flight uses the play scene's physics world for gravity only.
// Its "touch" is the junction to the flat ball, the scoop or the net, by what the picture shows.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class BeachView19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BeachView19.csb";
    static constexpr int WINNING_RETURNS = 4;
    static constexpr float SERVE_DELAY = 0.5f;
    // The return window: the flying ball's scale strictly between these.
    static constexpr float WINDOW_LOW = 2.5f;
    static constexpr float WINDOW_HIGH = 3.0f;
    static constexpr float FLIGHT_TIME = 3.2f;
    static constexpr float SHOT_SCALE = 0.5f;
    static constexpr float SPIN = 1000.0f;
    static constexpr float SHOT_X = 273.93f;
    static constexpr float SHOT_Y = 539.0f;
    static constexpr float SHOT_DROP = -300.0f;
    static constexpr float SHOT_SPEED = 750.0f;
    static constexpr float GRAVITY = -500.0f;
    static constexpr float WORLD_SPEED = 0.75f;
    static constexpr float BACK_SIDEWAYS = 200.0f;
    static constexpr float BACK_TIME = 3.0f;
    static constexpr float BACK_SPEED = 400.0f;
    static constexpr float TABLET_BACK_TIME = 2.5f;
    static constexpr float LANDING_TIME = 0.5f;
    static constexpr float LANDING_X = 308.0f;
    static constexpr float LANDING_Y = 500.0f;
    static constexpr float MISS_CLOSE = 1.0f;
    static constexpr float EASE_RATE = 2.0f;

    static BeachView19* create();
    bool init() override;
    void update(float dt) override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    // A cancelled touch ends the finger as a lift does: no stale point returns a later ball.
    void touchCanceled(const engine::Vec2& point) override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // The body of the flying ball: gravity only, no contact.
    void setupObejct(engine::ui::Widget* widget, int category, int collision, int contact);
    // A serve: the first from the woman's hands, later ones as she plays a returned ball back.
    void shootWing();
    // The ball returned by the player.
    void returnWing();
    // The dolphins' endless jumps.
    void action();
    using ObjectLayer::close;
    // The miss: pops the close-up a second later, only while it is on top.
    void close();

    // The point of the touch in progress; (0, 0) when none.
    engine::Vec2 fingerPoint;
    bool inFlight = false;
    int returns() const { return static_cast<int>(time); }

protected:
    BeachView19() = default;

private:
    void junction();
    void shot();
    void miss();
    void win();

    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* ball = nullptr;
    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* scoop = nullptr;
    engine::ui::Widget* ballOnly = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* ready = nullptr;
    engine::ui::Widget* playBack2 = nullptr;
    engine::ui::Widget* playBack3 = nullptr;
    engine::ui::Widget* serving = nullptr;
    engine::ui::Widget* wonPicture = nullptr;
    engine::ui::Widget* dolphins[3] = {nullptr, nullptr, nullptr};
    // The rally starts once per showing, whatever redraws it.
    bool rallyStarted = false;
};
