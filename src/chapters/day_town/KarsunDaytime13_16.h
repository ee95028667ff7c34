#pragma once
// The town by day, four walls: front (view 13: the restaurant street), right (view 14: the
// camera man, the elephant and the cooler box), back (view 16: the bicycles, the fence and the
// trap) and left (view 15: the bus stop, the telephone box and the manhole). It holds no puzzle:
// its spots push the hubs of its views and its pictures are redrawn from progress and from the
// waiter's place and the woman's pose each time it is on top again.

#include "framework/RoomLayer.h"

class KarsunDaytime13_16 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunDaytime13_16.csb";
    static constexpr int POSES = 4;

    static KarsunDaytime13_16* create();
    void loadLayer() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Front wall (view 13).
    engine::ui::Widget* banana13 = nullptr;
    engine::ui::Widget* shaker13 = nullptr;
    engine::ui::Widget* waiter_right13 = nullptr;
    engine::ui::Widget* waiter_center13 = nullptr;
    engine::ui::Widget* woman_center13 = nullptr;
    engine::ui::Widget* woman_left13 = nullptr;
    engine::ui::Widget* monkey13 = nullptr;
    engine::ui::Widget* restaurant13 = nullptr;
    engine::ui::Widget* guitarist13 = nullptr;
    engine::ui::Widget* tuktuk13 = nullptr;
    engine::ui::Widget* str13 = nullptr;
    engine::ui::Widget* item13 = nullptr;

    // Right wall (view 14); the posing pictures are looked up at each redraw.
    engine::ui::Widget* open_cardboard14 = nullptr;
    engine::ui::Widget* up14 = nullptr;
    engine::ui::Widget* cameraman14 = nullptr;
    engine::ui::Widget* elephant14 = nullptr;
    engine::ui::Widget* left14 = nullptr;
    engine::ui::Widget* coolerbox14 = nullptr;
    engine::ui::Widget* map14 = nullptr;
    engine::ui::Widget* woman_foot14 = nullptr;

    // Back wall (view 16).
    engine::ui::Widget* banana_table16 = nullptr;
    engine::ui::Widget* bicycle16 = nullptr;
    engine::ui::Widget* bus16 = nullptr;
    engine::ui::Widget* mark16 = nullptr;
    engine::ui::Widget* trap_close16 = nullptr;
    engine::ui::Widget* trap16 = nullptr;
    engine::ui::Widget* fence16 = nullptr;
    engine::ui::Widget* tiger16 = nullptr;
    engine::ui::Widget* bike16 = nullptr;
    engine::ui::Widget* bicycle_touch16 = nullptr;
    engine::ui::Widget* imo16 = nullptr;
    engine::ui::Widget* chouchin16 = nullptr;
    engine::ui::Widget* man16 = nullptr;
    engine::ui::Widget* hand16 = nullptr;

    // Left wall (view 15).
    engine::ui::Widget* key15 = nullptr;
    engine::ui::Widget* mogura15 = nullptr;
    engine::ui::Widget* paper15 = nullptr;
    engine::ui::Widget* people15 = nullptr;
    engine::ui::Widget* spanner15 = nullptr;
    engine::ui::Widget* man_telephone15 = nullptr;
    engine::ui::Widget* woman15 = nullptr;
    engine::ui::Widget* manhole15 = nullptr;
    engine::ui::Widget* telephone15 = nullptr;
    engine::ui::Widget* man_aloha15 = nullptr;
    engine::ui::Widget* station15 = nullptr;

protected:
    KarsunDaytime13_16();
    void setupWalls() override;
};
