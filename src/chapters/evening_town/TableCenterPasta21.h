#pragma once
// The pasta plate of the evening restaurant's centre table (view 21): the fork (item 1139)
// eats the pasta behind a black fade; the brush (item 1147) dipped in the empty plate becomes
// the red brush (item 1148).

#include "framework/CloseUpLayer.h"

class TableCenterPasta21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableCenterPasta21.csb";
    static constexpr float EAT_BLOCK = 5.0f;
    static constexpr float DIP_BLOCK = 3.2f;

    static TableCenterPasta21* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    TableCenterPasta21() = default;

private:
    void eat();
    void dip();

    engine::ui::Widget* spot = nullptr;
    engine::ui::Widget* pasta = nullptr;
    engine::ui::Widget* fork = nullptr;
    engine::ui::Widget* fude = nullptr;
    bool dipping = false;
};
