#pragma once
// The manhole of view 3, once the cow has gone: a tap lifts the lid and a rabbit comes out
// (condition 2099); it takes the carrot (item 1004) and gives the telephone box's key (1005).

#include "framework/CloseUpLayer.h"

class Manhole3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Manhole3.csb";
    static constexpr float OPEN_LID_SCALE = 0.9234f;
    static constexpr float LID_TIME = 1.5f;
    static constexpr float GIVE_BLOCK = 2.2f;

    static Manhole3* create();
    ~Manhole3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    Manhole3() = default;

private:
    void tapManhole();

    engine::ui::Widget* lid = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* rabbit = nullptr;
    engine::ui::Widget* carrot = nullptr;
    // One lift of the lid and one handing of the carrot, however many moves land in one frame.
    bool lifting = false;
    bool giving = false;
};
