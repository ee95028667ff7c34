#pragma once
// The ice-cream shop (view 22), the hub of the right view. Its counter ("shop") opens the
// ice-cone lock while the people queue in front of it and the ice case once they go; they go
// (2231) the first time the shop is shown after the lock is solved (2230): 1 s on they fade out
// over 1 s. Once the lock is solved the swim ring (item 1152) can be taken and "beach" leads,
// through a black fade, into the evening hotel, pushed over the shop.

#include "framework/EveningCloseUp.h"

class IceShop22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "IceShop22.csb";
    static constexpr float PEOPLE_WAIT = 1.0f;
    static constexpr float PEOPLE_FADE = 1.0f;
    static constexpr float HOTEL_FADE = 0.5f;

    static IceShop22* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* ukiwa = nullptr;
    engine::ui::Widget* shop = nullptr;
    engine::ui::Widget* people = nullptr;
    engine::ui::Widget* softcream = nullptr;
    engine::ui::Widget* beach = nullptr;

protected:
    IceShop22() = default;

    void tapShop();
    void tapBeach();

    // A fade to the hotel is under way: a second tap before its overlay is up pushes nothing.
    bool toHotel = false;
};
