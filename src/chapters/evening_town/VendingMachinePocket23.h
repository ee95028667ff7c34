#pragma once
// The vending machine's delivery pocket (view 23): the drink (item 1114) lies there once the
// money has been inserted, until it is taken.

#include "framework/EveningCloseUp.h"

class VendingMachinePocket23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "VendingMachinePocket23.csb";
    // On a tablet "white" sits this much lower.
    static constexpr float TABLET_WHITE_DROP = 20.0f;

    static VendingMachinePocket23* create();
    bool init() override;
    void loadLayer() override;

protected:
    VendingMachinePocket23() = default;

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* white = nullptr;
};
