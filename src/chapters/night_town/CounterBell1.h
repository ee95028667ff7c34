#pragma once
// The call bell on the bar counter; it sends the waiter behind the counter.

#include "chapters/night_town/CallBellLayer.h"

class CounterBell1 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "CounterBell1.csb";

    static CounterBell1* create();
    ~CounterBell1() override;
    bool init() override;
    void loadLayer() override;

protected:
    CounterBell1();

private:
    engine::ui::Widget* juice = nullptr;
};
