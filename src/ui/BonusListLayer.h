#pragma once
// The bonus counter in the header, next to the inventory bar. It records each of the ten bonus
// collectibles as found and ends the bonus stage at the tenth, towards the clear scene, which
// resets the stage. The tenth's record is the whole step: a play scene that starts with all ten
// found (the app ended before the clear scene) ends the stage the same way. Its counter picture
// exists but stays hidden; the player sees the count in the collectible's close-up.

#include "engine/ui/ImageView.h"
#include "framework/BaseLayer.h"

class BonusListLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "BonusListLayer.csb";
    // A collectible's place; the value is its item id, 1201 to 1210.
    using LocationType = int;
    static constexpr int TotalObjectCount = 10;

    static BonusListLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Marks the collectible got and saves, shows it, and at the tenth ends the bonus stage.
    void addGinger(LocationType location);
    // Blocks input and, 2 s later, ends the bonus stage towards the clear scene.
    void finishStage();
    // Collectibles (ids 1201..1299) got so far; 0 without an item table.
    static int getGingerCount();
    // The counter picture from the count; nothing calls it.
    void loadCount();

    engine::ui::ImageView* label = nullptr;

protected:
    BonusListLayer() = default;

    void endBonusStage();
};
