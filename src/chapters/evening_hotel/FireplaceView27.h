#pragma once
// The fireplace wall of the evening hotel's left view (view 27): the fire and the aquarium beside
// it, each a close-up of its own; its pictures follow them (the fire out, the nipper taken, the
// net used).

#include "framework/EveningCloseUp.h"

class FireplaceView27 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView27.csb";

    static FireplaceView27* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* nipper = nullptr;
    engine::ui::Widget* fire = nullptr;
    engine::ui::Widget* fireplace = nullptr;
    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* aquarium = nullptr;

protected:
    FireplaceView27() = default;
};
