#pragma once
// The street before the evening restaurant (view 21). A tap calls a cyclist, who rides across
// from right to left, 5 points a frame; the banana peel (item 1124) thrown onto the road makes
// the next one fall, which completes condition 2244, and from then on the tap opens the
// restaurant. The ride and the fall live only as long as the layer.

#include "framework/CloseUpLayer.h"

class OverThere21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "OverThere21.csb";
    // Where a ride starts (just past the right edge) and where it ends (far past the left).
    static constexpr float START_X = 764.0f;
    static constexpr float END_X = -740.0f;
    static constexpr float STEP = 5.0f;
    // He falls when he reaches the peel: strictly between these.
    static constexpr float FALL_FROM = 190.0f;
    static constexpr float FALL_TO = 360.0f;
    static constexpr float RIDE_WAIT = 0.5f;
    static constexpr float FRAME_TIME = 0.2f;
    static constexpr float FALL_WAIT = 0.5f;
    static constexpr float FALL_TIME = 2.0f;
    static constexpr float THROW_TIME = 4.6f;
    static constexpr float LANDING = 4.5f;

    static OverThere21* create();
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // Starts a ride.
    void run();
    bool isRiding() const { return riding; }

protected:
    OverThere21() = default;

private:
    void tapStreet();
    void fall();
    void showFrame(int frame);

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* banana = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* throwing = nullptr;
    engine::ui::Widget* flying = nullptr;
    engine::ui::Widget* frames[3] = {};
    bool riding = false;
    bool fallen = false;
};
