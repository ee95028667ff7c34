#pragma once
// The fireplace corner of view 11: the fireplace (Fireplace11), where a glass (item 1055) lies
// in the ashes, and the toolbox beside it (Toolbox11).

#include "framework/CloseUpLayer.h"

class FireplaceView11 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView11.csb";

    static FireplaceView11* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* fireplace = nullptr;
    engine::ui::Widget* toolbox = nullptr;

protected:
    FireplaceView11() = default;
};
