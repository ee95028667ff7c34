#pragma once
// The washbasin corner of the back wall (view 12): the hub that shows the whole corner (the
// glasses in the mirror, the air pump on the floor, the man in the mirror once the glasses are
// whole, the key fallen from the bathrobe) and opens its six close-ups.

#include "framework/CloseUpLayer.h"

class Washbasin12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Washbasin12.csb";

    static Washbasin12* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

protected:
    Washbasin12() = default;

private:
    engine::ui::Widget* floor = nullptr;
    engine::ui::Widget* glasses[3] = {nullptr, nullptr, nullptr};
    engine::ui::Widget* pomp = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* key = nullptr;
};
