#pragma once
// The chest left of the evening hotel's bed (view 26): three drawers; the top one is shut by the
// bar lock until its opened condition 2212, and holds a bonus collectible; the centre one holds
// item 1113, the bottom one item 1136 (always got by the time the stage is played).

#include "framework/DrawerChest.h"

class BedDrawerLeft26 : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLeft26.csb";
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float OPEN = 0.8f;
    static constexpr float SHUT = 0.6961f;
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_Y = 660.0f;
    static constexpr float PHONE_Y = 630.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static BedDrawerLeft26* create();
    ~BedDrawerLeft26() override;
    bool init() override;

protected:
    BedDrawerLeft26();

private:
    engine::ui::Widget* white = nullptr;
};
