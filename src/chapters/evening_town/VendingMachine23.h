#pragma once
// The vending machine of view 23, shown once the bus has left. Its slot ("insert") takes the
// money and its pocket holds the drink (item 1114) bought with it, drawn there ("item", a picture
// only) while the money is used and the drink not yet taken.

#include "framework/EveningCloseUp.h"

class VendingMachine23 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "VendingMachine23.csb";

    static VendingMachine23* create();
    bool init() override;
    void loadLayer() override;

    // The drink waits in the pocket: the money is used and the drink not got.
    static bool drinkWaits();

protected:
    VendingMachine23() = default;

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* pocket = nullptr;
    engine::ui::Widget* insert = nullptr;
};
