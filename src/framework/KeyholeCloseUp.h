#pragma once
// A keyhole close-up: the key dropped on "touch" (or tapped there while selected) is used up and
// turns in two pictures of the front view, "1" then "2", with input and the header and footer
// blocked; 4 s after the drop the keyhole pops itself 1 s later, while it is on top, and the layer
// beneath opens what it locked when it is drawn again.

#include "data/ItemManager.h"
#include "framework/CloseUpLayer.h"

class KeyholeCloseUp : public CloseUpLayer {
public:
    static constexpr float SOUND_DELAY = 2.5f;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float STEP_FADE = 1.0f;
    static constexpr float STEP_HOLD = 1.0f;
    static constexpr float SECOND_STEP_DELAY = 2.0f;
    static constexpr float CLOSE_AT = 4.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    struct Form {
        const char* layerName;
        ItemManager::ItemType key;
        // How long input and the header and footer stay blocked from the drop.
        float block;
    };

    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Pops the keyhole 1 s later, while it is on top; a keyhole that leaves otherwise overrides it.
    virtual void close();

protected:
    explicit KeyholeCloseUp(const Form& form) : keyhole(form) {}

    // The scene file, "touch", "1" and "2", and the drop bound; false (logged) when any is missing.
    bool beginKeyhole();

    Form keyhole;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* step1 = nullptr;
    engine::ui::Widget* step2 = nullptr;
    // One turn per close-up: a second drop in the same frame finds it turning.
    bool turning = false;
};
