#pragma once
// The telephone box of view 23: locked until its key (item 1141) turns in TelephoneBoxKey23; the
// box then opens 1 s after it is drawn again (condition 2233) and shows the woman on the phone,
// whom the scissors (item 1155, TelephoneCall23) send away; after that the floor of the box, where
// the cutter (item 1146) lies, can be opened. The open door is not kept: each visit starts shut.

#include "framework/CloseUpLayer.h"

class TelephoneBox23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBox23.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static TelephoneBox23* create();
    ~TelephoneBox23() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // Opens the door, the woman inside while she is there, the cutter on the floor once she left.
    void open();

protected:
    TelephoneBox23() = default;
    // The one spot: the lock, the door, the floor or the call, by what is shown now.
    void tapBox();

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* woman_close = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* woman_open = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* item = nullptr;
    // Set while the opening after the key waits: a redraw meanwhile schedules no second one.
    bool opening = false;
};
