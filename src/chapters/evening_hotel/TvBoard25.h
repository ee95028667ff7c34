#pragma once
// The television cabinet of the evening hotel's front view.
#include "framework/CloseUpLayer.h"
class TvBoard25 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoard25.csb";
    static TvBoard25* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    TvBoard25() = default;
};
