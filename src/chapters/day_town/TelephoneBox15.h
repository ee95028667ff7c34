#pragma once
// The telephone box of the left wall (view 15), locked until its key (item 1076) is turned in the
// keyhole close-up; the box opens 1 s after it is shown again and records that in condition 2131.

#include "framework/CloseUpLayer.h"

class TelephoneBox15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBox15.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static TelephoneBox15* create();
    ~TelephoneBox15() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    void open();

protected:
    TelephoneBox15() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* manClose = nullptr;
    engine::ui::Widget* manOpen = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* woman = nullptr;
    // Set while the opening after the key waits: a redraw meanwhile schedules no second one.
    bool opening = false;
};
