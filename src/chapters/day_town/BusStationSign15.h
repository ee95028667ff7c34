#pragma once
// The bus stop's sign close up (view 15): its timetable, the clue of the bench suitcase's lock.
// Only its picture; the player leaves it with the back button.

#include "framework/CloseUpLayer.h"

class BusStationSign15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusStationSign15.csb";

    static BusStationSign15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BusStationSign15() = default;
};
