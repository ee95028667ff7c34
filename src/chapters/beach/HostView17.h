#pragma once
// The host of the ceremony at the venue (view 17). Until the wedding book (item 1099) is on his
// table the host is missing and "touch" leads to the table; once the couple (the man after the
// hammock is cut, condition 2056, and the woman with her heel, item 1091) stands before him,
// "touch" leads to his hand, where the story ends.

#include "framework/CloseUpLayer.h"

class HostView17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HostView17.csb";
    static constexpr const char* MAN_PICTURE = "HostView17_man 2.png";

    static HostView17* create();
    ~HostView17() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    HostView17() = default;

private:
    void tapTouch();

    engine::ui::Widget* host = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* wedding = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* woman = nullptr;
};
