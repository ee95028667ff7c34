#pragma once
// The chair behind the back door of view 12: the woman sits there once item 1060 is used, and
// beside her lies the handset (item 1061) that ends the chapter at the telephone. The parasol
// over the chair opens Parasol12.

#include "framework/CloseUpLayer.h"

class Chair12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Chair12.csb";

    static Chair12* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

protected:
    Chair12() = default;
    ~Chair12() override;

private:
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* touch = nullptr;
};
