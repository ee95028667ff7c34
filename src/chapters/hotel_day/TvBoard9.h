#pragma once
// The TV board of view 9, the hub of its cabinets.
#include "framework/CloseUpLayer.h"
class TvBoard9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoard9.csb";
    static TvBoard9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    TvBoard9() = default;
};
