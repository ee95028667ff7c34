#pragma once
// The guitarist's sheet of music (view 13), a picture close-up: its four notes are the case's code.
#include "framework/CloseUpLayer.h"
class MusicNote13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MusicNote13.csb";
    static MusicNote13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    MusicNote13() = default;
};
