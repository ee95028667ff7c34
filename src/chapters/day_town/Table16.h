#pragma once
// The table left where the bicycle stood (view 16), with the banana (item 1081) on it.

#include "framework/CloseUpLayer.h"

class Table16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table16.csb";

    static Table16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Table16() = default;

private:
    engine::ui::Widget* item = nullptr;
};
