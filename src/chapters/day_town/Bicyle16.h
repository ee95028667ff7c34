#pragma once
// The bicycle of the back wall (view 16): a hub whose saddle, bottle cage and tire open their own
// close-ups. The bus behind it shows until it has left; the cleaner (item 1068) in the cage until
// it is taken.

#include "framework/CloseUpLayer.h"

class Bicyle16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bicyle16.csb";

    static Bicyle16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Bicyle16() = default;

private:
    engine::ui::Widget* saddle = nullptr;
    engine::ui::Widget* cage = nullptr;
    engine::ui::Widget* tire = nullptr;
    engine::ui::Widget* bus = nullptr;
    engine::ui::Widget* cleaner = nullptr;
};
