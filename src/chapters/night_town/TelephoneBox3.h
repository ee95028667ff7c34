#pragma once
// The telephone box on the left wall (view 3): locked until the rabbit's key (item 1005) is used
// on its lock; then the first tap of a visit opens the door and the next leads to the floor.

#include "framework/CloseUpLayer.h"

class TelephoneBox3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TelephoneBox3.csb";
    static constexpr float UNLOCK_DELAY = 1.0f;

    static TelephoneBox3* create();
    ~TelephoneBox3() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    void open();

protected:
    TelephoneBox3() = default;

private:
    void tapBox();

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* key = nullptr;
    // Set when the unlock step is scheduled, so a second redraw in the same second adds none.
    bool unlocking = false;
};
