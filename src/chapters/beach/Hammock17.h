#pragma once
// The hammock of the beach front (view 17), reached once the wedding book is used: the knife
// (item 1092) cuts it down, which records condition 2056, and the close-up leaves under a black
// fade. The knife stays in the bar unless the sand floor's rope (2057) is already cut.

#include "chapters/beach/CutAwayCloseUp.h"

class Hammock17 : public CutAwayCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Hammock17.csb";
    // The band pictures go by this name, not the class's.
    static constexpr const char* BAR_NAME = "Hanmock17";

    static Hammock17* create();
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Hammock17();

private:
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* openPicture = nullptr;
    engine::ui::Widget* police = nullptr;
};
