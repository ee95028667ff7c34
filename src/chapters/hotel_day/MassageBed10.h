#pragma once
// The massage bed by the bed wall (view 10), opened from the room: the swim ring lies on it until
// it is picked up from the bed, and the scissors (item 1056) once the glasses are placed
// (condition 2104).

#include "framework/CloseUpLayer.h"

class MassageBed10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MassageBed10.csb";

    static MassageBed10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    MassageBed10() = default;

private:
    engine::ui::Widget* ring = nullptr;
    engine::ui::Widget* scissors = nullptr;
};
