#pragma once
// The right bedside chest (view 10): three drawers, the battery (item 1052) in the middle one,
// and the toaster standing on it.

#include "framework/DrawerChest.h"

class BedDrawerRight10 : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRight10.csb";

    static BedDrawerRight10* create();
    bool init() override;
    void loadLayer() override;

protected:
    BedDrawerRight10();

private:
    engine::ui::Widget* bread = nullptr;
};
