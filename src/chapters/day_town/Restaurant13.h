#pragma once
// The restaurant of view 13, opened from the room once the chalk is used: the two side tables,
// the counter, the centre table's bell and the waiter, who stands at the centre table or at the
// counter as the bells last sent him.

#include <string>

#include "framework/CloseUpLayer.h"

class Restaurant13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Restaurant13.csb";
    static constexpr const char* CENTER = "Center";
    static constexpr const char* COUNTER = "Counter";
    // "Center" or "Counter"; kept in memory only.
    static std::string WaiterPosition;

    static Restaurant13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    static bool waiterAtCenter() { return WaiterPosition == CENTER; }
    static bool waiterAtCounter() { return WaiterPosition == COUNTER; }

protected:
    Restaurant13() = default;

private:
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* counter = nullptr;
    engine::ui::Widget* waiterCenter = nullptr;
    engine::ui::Widget* shaker = nullptr;
    engine::ui::Widget* empty = nullptr;
    engine::ui::Widget* womanCenter = nullptr;
    engine::ui::Widget* womanLeft = nullptr;
};
