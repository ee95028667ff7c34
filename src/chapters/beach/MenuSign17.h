#pragma once
// The parasol corner's menu board (view 17), also reached from the venue: cleaned with the
// cleaner (item 1104), then written on with the chalk (item 1103). It stays open after both.

#include "framework/CloseUpLayer.h"

class MenuSign17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MenuSign17.csb";
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float WRITE_BLOCK = 7.0f;
    static constexpr int WIPES = 4;
    static constexpr int BOBS = 5;

    static MenuSign17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

protected:
    MenuSign17() = default;

private:
    // The cleaner wipes the old face away; its end lifts the open-ended input block.
    void wipe();
    // The chalk writes the menu and the police picture fades in.
    void write();

    engine::ui::Widget* oldFace = nullptr;
    engine::ui::Widget* writing = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* chalk = nullptr;
    engine::ui::Widget* cleaner = nullptr;
    engine::ui::Widget* bokushi = nullptr;
    engine::ui::Widget* police = nullptr;
    engine::ui::Widget* woman = nullptr;
    // One use at a time: a drop or tap during the wipe or the writing does nothing.
    bool busy = false;
};
