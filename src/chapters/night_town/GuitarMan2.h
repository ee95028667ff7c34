#pragma once
// The guitar player in the hotel lobby (view 2) with his closed case: the case's digit lock, then
// the cleaner's tip (item 1023) inside.

#include "framework/CloseUpLayer.h"

class GuitarMan2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GuitarMan2.csb";
    static constexpr int CASE_LOCKED = 2022;
    static constexpr int CASE_OPENED = 2023;
    static constexpr int CLEANER_TIP = 1023;
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static GuitarMan2* create();
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    void open();
    void close();

protected:
    GuitarMan2() = default;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
};
