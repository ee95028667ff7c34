#pragma once
// The key fallen from the bathrobe, on the floor by the washbasin (view 12): item 1057.

#include "framework/CloseUpLayer.h"

class WashbasinKey12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WashbasinKey12.csb";

    static WashbasinKey12* create();
    void update(float) override {}
    bool init() override;

protected:
    WashbasinKey12() = default;

private:
    engine::ui::Widget* key = nullptr;
};
