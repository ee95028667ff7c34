#pragma once
// The game machine's buttons, looked at closely (view 6); it reads and changes nothing.

#include "framework/CloseUpLayer.h"

class GameButton6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GameButton6.csb";

    static GameButton6* create();
    ~GameButton6() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    GameButton6() = default;
};
