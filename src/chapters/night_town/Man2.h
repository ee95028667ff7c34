#pragma once
// The man on the square with the pug (view 2). The fried chicken (item 1015) used on the man
// brings the pug over to him; from then on the pug is gone from the street and the hotel entrance.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class Man2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Man2.csb";
    static constexpr float STEP = 1.0f;
    static constexpr float USE_TIME = 3.0f;

    static Man2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    Man2() = default;

private:
    engine::ui::ImageView* chicken = nullptr;
    engine::ui::ImageView* pugTouch = nullptr;
    engine::ui::ImageView* girl = nullptr;
    engine::ui::ImageView* pug = nullptr;
    engine::ui::ImageView* pugOver = nullptr;
    engine::ui::ImageView* touch = nullptr;
};
