#pragma once
// The evening town, the bottom of the bonus stage, four walls: front (view 21: the restaurant
// street, the monkey, the bike, the yellow suitcase and the tuktuk), right (view 22: the ice-cream
// shop, the bin and the map), back (view 24: the guitarist, the parasol table and the fence) and
// left (view 23: the bus stop, the telephone box, the vending machine and the manhole). It holds
// no puzzle: its spots push the close-ups of its views and its pictures are redrawn from progress
// each time it is on top again. The evening hotel and beach rooms are pushed over it.

#include "framework/RoomLayer.h"

class KarsunEvening21_24 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunEvening21_24.csb";

    static KarsunEvening21_24* create();
    void loadLayer() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Front wall (view 21).
    engine::ui::Widget* banana_hand21 = nullptr;
    engine::ui::Widget* banana_peel21 = nullptr;
    engine::ui::Widget* bike21 = nullptr;
    engine::ui::Widget* flower21 = nullptr;
    engine::ui::Widget* flower_monkey21 = nullptr;
    engine::ui::Widget* man_center21 = nullptr;
    engine::ui::Widget* mark21 = nullptr;
    engine::ui::Widget* restaurant21 = nullptr;
    engine::ui::Widget* monkey21 = nullptr;
    engine::ui::Widget* bike_touch21 = nullptr;
    engine::ui::Widget* suitcase21 = nullptr;
    engine::ui::Widget* tuktuk21 = nullptr;
    engine::ui::Widget* tuktuk_touch21 = nullptr;
    engine::ui::Widget* woman_center21 = nullptr;
    engine::ui::Widget* woman_center_table21 = nullptr;
    engine::ui::Widget* woman_left21 = nullptr;
    engine::ui::Widget* woman_right21 = nullptr;

    // Right wall (view 22).
    engine::ui::Widget* people22 = nullptr;
    engine::ui::Widget* ukiwa22 = nullptr;
    engine::ui::Widget* iceShop22 = nullptr;
    engine::ui::Widget* trash22 = nullptr;
    engine::ui::Widget* map22 = nullptr;

    // Back wall (view 24).
    engine::ui::Widget* bus24 = nullptr;
    engine::ui::Widget* clean24 = nullptr;
    engine::ui::Widget* cone_floor24 = nullptr;
    engine::ui::Widget* down24 = nullptr;
    engine::ui::Widget* flower_fence24 = nullptr;
    engine::ui::Widget* flower_chair24 = nullptr;
    engine::ui::Widget* ice24 = nullptr;
    engine::ui::Widget* ice_melt24 = nullptr;
    engine::ui::Widget* musicNote24 = nullptr;
    engine::ui::Widget* open_parasol24 = nullptr;
    engine::ui::Widget* fence24 = nullptr;
    engine::ui::Widget* guitarist24 = nullptr;
    engine::ui::Widget* table24 = nullptr;

    // Left wall (view 23).
    engine::ui::Widget* key23 = nullptr;
    engine::ui::Widget* people23 = nullptr;
    engine::ui::Widget* woman_telephone23 = nullptr;
    engine::ui::Widget* station23 = nullptr;
    engine::ui::Widget* telephone23 = nullptr;
    engine::ui::Widget* vm23 = nullptr;
    engine::ui::Widget* pug23 = nullptr;

protected:
    KarsunEvening21_24();
    void setupWalls() override;
};
