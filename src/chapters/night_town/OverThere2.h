#pragma once
// The street beyond the square (view 2): the hub of the girl with the balloons, the elephant and,
// once the girl has gone, the hotel entrance.

#include "framework/CloseUpLayer.h"

class OverThere2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "OverThere2.csb";

    static OverThere2* create();
    ~OverThere2() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();

protected:
    OverThere2() = default;

private:
    engine::ui::Widget* pug = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* girl = nullptr;
    engine::ui::Widget* elephant = nullptr;
    engine::ui::Widget* road = nullptr;
};
