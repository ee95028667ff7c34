#pragma once
// The fireplace corner on the left wall (view 7): a hub whose fireplace, pug and aquarium each
// open their own close-up. It shows the fire, the pug's remote control and the phone in the
// aquarium until their items have been used or taken.

#include "framework/CloseUpLayer.h"

class FireplaceView7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView7.csb";
    static constexpr float TABLET_FRONT_Y = 722.5f;

    static FireplaceView7* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

protected:
    FireplaceView7() = default;

private:
    engine::ui::Widget* fire = nullptr;
    engine::ui::Widget* aquarium = nullptr;
    engine::ui::Widget* phone = nullptr;
    engine::ui::Widget* remocon = nullptr;
    engine::ui::Widget* fireplace = nullptr;
    engine::ui::Widget* pug = nullptr;
};
