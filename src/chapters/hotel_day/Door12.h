#pragma once
// The back door of view 12 once the leaves are cut: it leads to the chair outside, and the woman
// stands in it once the man has brushed his teeth (item 1060 used).

#include "framework/CloseUpLayer.h"

class Door12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door12.csb";

    static Door12* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

protected:
    Door12() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* woman = nullptr;
};
