#pragma once
// The hotel register: the player signs by drawing with the inked quill pen (item 1032). Every ink
// segment and dot is its own drawing node; 120 segments drawn while the finger is still down
// accept the signature, use the pen up and close the register under a black cross-fade.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class Paper2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Paper2.csb";
    static constexpr float SHIFT = 20.0f;
    static constexpr float STROKES_NEEDED = 120.0f;
    static constexpr float INK_RADIUS = 3.0f;
    static constexpr int INK_Z = 20;
    static constexpr float PEN_FADE = 1.0f;
    static constexpr float PEN_HOLD = 1.0f;
    static constexpr float PENCIL_DELAY = 1.0f;
    static const engine::Vec2 NO_POINT;

    static Paper2* create();
    ~Paper2() override;
    bool init() override;
    void update(float dt) override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void loadLayer() override {}
    // The signature is accepted; run by update, never through the item bar.
    void mix() override;
    bool canMix() override { return false; }
    void close();

    float getStrokeCount() const { return strokeCount; }

protected:
    Paper2();

private:
    static bool inWritingArea(const engine::Vec2& p);
    bool inkReady() const;

    engine::ui::Widget* base = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::Vec2 touchStartPoint = engine::Vec2(0, 0);
    engine::Vec2 previousPoint = NO_POINT;
    engine::Vec2 currentPoint = NO_POINT;
    bool penShown = false;
    bool touching = false;
    float strokeCount = 0.0f;
    // The signature is accepted once.
    bool signedUp = false;
};
