#pragma once
// The posing woman's feet (view 14), drawn from the camera's pose: in pose 1 her feet hide the
// air-pump tip (item 1066), in pose 3 she lifts her foot off it and it can be taken; in poses 0
// and 2 it shows under her foot out of reach.

#include "framework/CloseUpLayer.h"

class WomanFoot14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WomanFoot14.csb";

    static WomanFoot14* create();
    ~WomanFoot14() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    WomanFoot14() = default;

private:
    engine::ui::Widget* pose2 = nullptr;
    engine::ui::Widget* pose4 = nullptr;
    engine::ui::Widget* pose2Obj = nullptr;
    engine::ui::Widget* tipInView = nullptr;
    engine::ui::Widget* tip = nullptr;
};
