#pragma once
// The counter of the evening restaurant (view 21), behind the far table: its juice machine is
// the juice lock, pushed at every tap, solved or not. Drawn with the lock solved (condition
// 2224) it shows the juice and, while the bonus collectible 1201 is not found, hands it out 1 s
// later; leaving within that second leaves it for the next visit.

#include "framework/CloseUpLayer.h"

class Counter21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter21.csb";
    static constexpr float BONUS_AFTER = 1.0f;

    static Counter21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Counter21() = default;

private:
    void findBonus();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* juice = nullptr;
    bool bonusPending = false;
};
