#pragma once
// The game machine on the right wall (view 6), looked at only: its buttons spot opens their
// close-up at any stage of the chapter.

#include "framework/CloseUpLayer.h"

class GameMachine6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "GameMachine6.csb";

    static GameMachine6* create();
    ~GameMachine6() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    GameMachine6() = default;
};
