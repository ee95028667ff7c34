#pragma once
// The float ring on the parasol of the beach front (view 17): the ice pick (item 1094) bursts it
// and the close-up leaves under a black fade; the parasol corner then shows the parasol open.

#include "chapters/beach/CutAwayCloseUp.h"

class ParasolUkiwa17 : public CutAwayCloseUp {
public:
    static constexpr const char* LAYER_NAME = "ParasolUkiwa17.csb";

    static ParasolUkiwa17* create();
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    ParasolUkiwa17();

private:
    engine::ui::Widget* empty = nullptr;
};
