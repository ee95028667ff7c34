#pragma once
// The clock face (view 10): two needles dragged round by the finger, each snapping to the nearest
// hour mark when let go. Both resting at the time on the waiting man's watch (Door10) ring the
// clock: condition 2105, a bell, a shake, and the close-up fades out under black.

#include "framework/LockLayer.h"

class Clock10 : public LockLayer {
public:
    static constexpr const char* LAYER_NAME = "Clock10.csb";
    static constexpr int MARK = 30;
    static constexpr float HELD_TIME = -100.0f;
    static constexpr float BLOCK_TIME = 5.0f;
    static constexpr float FADE_AFTER = 2.0f;
    static constexpr float DOWN_MAN_VOLUME = 1.5f;
    // Whole degrees clockwise from the top, multiples of MARK. The answer is never 0: a needle let
    // go just left of the top rests at 360, which counts as 0 only modulo 360.
    static constexpr int DEFAULT_SHORT_NEEDLE_ANGLE = 300;
    static constexpr int DEFAULT_LONG_NEEDLE_ANGLE = 0;
    // 7:15, the time on the waiting man's watch.
    static constexpr int CORRECT_SHORT_NEEDLE_ANGLE = 210;
    static constexpr int CORRECT_LONG_NEEDLE_ANGLE = 90;
    // Where the needles stand; outlive the close-up and a new game.
    static int currentShortNeedleAngle;
    static int currentLongNeedleAngle;

    static Clock10* create();
    bool init() override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2&) override {}

    // Binds the needle's drag: held, it points at the finger; let go, it snaps.
    void setupNeedle(engine::ui::Widget* needle);
    // The snap of a rotation to the nearest mark, 15 rounding up (so 345..359 give 360).
    static int snap(float rotation);

    engine::ui::Widget* shortNeedle = nullptr;
    engine::ui::Widget* longNeedle = nullptr;
    engine::Vec2 firstPoint;
    engine::Vec2 fingerPoint;

protected:
    Clock10();
    bool isAnswer() const override;
    void beforeCondition() override;
    // The ring: bell, shake, and the fade that takes the close-up away.
    void close() override;

private:
    void turn(engine::ui::Widget* needle, const engine::Vec2& worldPoint);
    void release(engine::ui::Widget* needle);
};
