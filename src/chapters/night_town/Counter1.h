#pragma once
// The bar counter close-up of view 1: the waiter when called there, the juice glasses, the man,
// the woman's place and a chair with the ink under it. Its puzzle is a bar lock of three buttons
// with two pictures shown as a level, cycle 0, 1, 2; solved, the man fades in and the close-up
// stays open.

#include <vector>

#include "framework/BarLock.h"

class Counter1 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "Counter1.csb";
    static constexpr float MAN_FADE = 1.0f;
    static constexpr float DEPARTURE_DELAY = 2.0f;
    static constexpr float DEPARTURE_FADE = 1.0f;
    static constexpr float DEPARTURE_HOLD = 1.0f;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the close-up and a new game.
    static std::vector<int> currentBarList;

    static Counter1* create();
    using BarLock::init;
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Counter1();
    // The man fades in; the counter is not popped.
    void endAction() override;

private:
    void tapChair();
    void departure();

    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* womanEmpty = nullptr;
    engine::ui::Widget* rotation = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* waiterTouch = nullptr;
};
