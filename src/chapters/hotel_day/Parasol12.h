#pragma once
// The parasol over the chair behind the back door of view 12: a view without actions, drawn at
// 0.8 and 20 points lower on a tablet.

#include "framework/CloseUpLayer.h"

class Parasol12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Parasol12.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 20.0f;

    static Parasol12* create();
    void update(float) override {}
    bool init() override;

protected:
    Parasol12() = default;
    ~Parasol12() override;

private:
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
};
