#pragma once
// A coffee on the restaurant's counter (view 13), served while the waiter stands there; the milk
// (item 1071) is poured into it, which the guitar case's lock waits for.

#include "framework/CloseUpLayer.h"

class CounterCoffie13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CounterCoffie13.csb";
    static constexpr int POURS = 4;
    static constexpr float POUR = 1.0f;

    static CounterCoffie13* create();
    ~CounterCoffie13() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    CounterCoffie13() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* milk[POURS] = {};
    // The milk goes in once, whatever reaches the target during the pour.
    bool poured = false;
};
