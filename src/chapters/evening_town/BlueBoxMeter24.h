#pragma once
// The view-24 meter lock. So far its class-level state (the press counter, which a new game
// resets, and the pending skip) and what the reward path needs: whether it can take the hint and
// the reward itself; the lock's dials come with the chapter.

#include "framework/ObjectLayer.h"

class BlueBoxMeter24 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueBoxMeter24.csb";
    // Presses on the lock.
    static int count;
    // A skip was accepted and waits for the reward.
    static bool ClearFlg;

    static BlueBoxMeter24* create();
    using ObjectLayer::init;
    bool init() override;

    // True while the skip button "gameSkip" is visible.
    bool canShowHint();
    // With a skip pending: clears it and closes the lock; otherwise nothing.
    void incentive();

    engine::ui::Widget* gameSkip = nullptr;

protected:
    BlueBoxMeter24() = default;
    ~BlueBoxMeter24() override;
};
