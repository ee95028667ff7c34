#pragma once
// The call bell on the restaurant's centre table; it brings the waiter back to the centre. The
// stick lies beside it.

#include "chapters/night_town/CallBellLayer.h"

class TableCenterBell1 : public CallBellLayer {
public:
    static constexpr const char* LAYER_NAME = "TableCenterBell1.csb";

    static TableCenterBell1* create();
    bool init() override;
    void loadLayer() override;

protected:
    TableCenterBell1();

private:
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* item = nullptr;
};
