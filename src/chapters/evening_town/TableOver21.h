#pragma once
// The far table of the evening restaurant (view 21): its dish with the worm (item 1130), a guest
// who leaves once the waiter is called (condition 2225), and the counter behind her, open then.

#include "framework/CloseUpLayer.h"

class TableOver21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableOver21.csb";

    static TableOver21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableOver21() = default;

private:
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* table = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* worm = nullptr;
    engine::ui::Widget* counter = nullptr;
};
