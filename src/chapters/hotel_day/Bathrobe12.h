#pragma once
// The bathrobe by the washbasin (view 12): a tap shakes it, and a key falls out onto the floor
// (condition 2109); a tap on the fallen key opens WashbasinKey12, where it is picked up.

#include "framework/CloseUpLayer.h"

class Bathrobe12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bathrobe12.csb";
    static constexpr float SHAKE_BLOCK = 1.2f;
    static constexpr float SHAKE_VOLUME = 0.5f;
    static constexpr float SHAKE_RATE = 2.0f;

    static Bathrobe12* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    // The shake and the key's fall.
    void shake();

protected:
    Bathrobe12() = default;
    ~Bathrobe12() override;

private:
    engine::ui::Widget* bathrobe = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* touch = nullptr;
    bool shaking = false;
};
