#pragma once
// The bonus counter in the header. So far only what the play scene and the object layers need:
// it lets touches through and records a found collectible; the counter's pictures come with the
// player interface.

#include "framework/BaseLayer.h"

class BonusListLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "BonusListLayer.csb";
    // A collectible's place; the value is its item id, 1201 to 1210.
    using LocationType = int;
    static constexpr int TotalObjectCount = 10;

    static BonusListLayer* create();
    bool init() override;

    // Marks the collectible got and saves every table.
    void addGinger(LocationType location);
    // Collectibles (ids 1201..1299) got so far; 0 without an item table.
    static int getGingerCount();

protected:
    BonusListLayer() = default;
};
