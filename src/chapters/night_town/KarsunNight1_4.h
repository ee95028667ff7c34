#pragma once
// The night-town room, the town at night seen as four walls: front (view 1), right (view 2), back
// (view 4) and left (view 3). Its spots push the close-ups of the chapter; everything it shows is
// redrawn from progress and the waiter's place each time it is built or on top again, except the
// crows' flight on the right wall, which is started once and never stacked.

#include "framework/RoomLayer.h"

class KarsunNight1_4 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunNight1_4.csb";
    static constexpr int CROWS = 3;
    static constexpr float WING_STEP = 0.2f;
    static constexpr float BOB_TIME = 1.0f;
    static constexpr float BOB_HEIGHT = 10.0f;

    static KarsunNight1_4* create();
    bool init() override;
    void loadLayer() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    engine::Node* root = nullptr;

    // Front wall (view 1).
    engine::ui::Widget* waiter_over = nullptr;
    engine::ui::Widget* waiter_over_shaker = nullptr;
    engine::ui::Widget* waiter_bottle = nullptr;
    engine::ui::Widget* man_over = nullptr;
    engine::ui::Widget* man_center = nullptr;
    engine::ui::Widget* woman_left = nullptr;
    engine::ui::Widget* waiter_center = nullptr;
    engine::ui::Widget* woman_right = nullptr;
    engine::ui::Widget* elephant = nullptr;
    engine::ui::Widget* drink = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* chicken1 = nullptr;
    engine::ui::Widget* stick = nullptr;
    engine::ui::Widget* effector = nullptr;
    engine::ui::Widget* tuktuk = nullptr;
    engine::ui::Widget* tuktuk_touch = nullptr;

    // Right wall (view 2).
    engine::ui::Widget* box2 = nullptr;
    engine::ui::Widget* chicken2 = nullptr;
    engine::ui::Widget* girl2 = nullptr;
    engine::ui::Widget* hand2 = nullptr;
    engine::ui::Widget* net2 = nullptr;
    engine::ui::Widget* pug2 = nullptr;
    engine::ui::Widget* over2 = nullptr;
    engine::ui::Widget* trash2 = nullptr;
    engine::ui::Widget* man2 = nullptr;
    engine::ui::Widget* pug_touch2 = nullptr;
    engine::ui::Widget* ketchup2 = nullptr;
    engine::ui::Widget* cardboard_open2 = nullptr;

    // Back wall (view 4).
    engine::ui::Widget* brush4 = nullptr;
    engine::ui::Widget* guitarist4 = nullptr;
    engine::ui::Widget* cutter4 = nullptr;
    engine::ui::Widget* open_box4 = nullptr;
    engine::ui::Widget* woman4 = nullptr;
    engine::ui::Widget* fence4 = nullptr;
    engine::ui::Widget* woman_touch4 = nullptr;
    engine::ui::Widget* guitarist_touch4 = nullptr;
    engine::ui::Widget* table4 = nullptr;
    engine::ui::Widget* man4 = nullptr;

    // Left wall (view 3).
    engine::ui::Widget* carrot3 = nullptr;
    engine::ui::Widget* cow3 = nullptr;
    engine::ui::Widget* key3 = nullptr;
    engine::ui::Widget* rabbit3 = nullptr;
    engine::ui::Widget* manhole3 = nullptr;
    engine::ui::Widget* over3 = nullptr;
    engine::ui::Widget* telephone3 = nullptr;
    engine::ui::Widget* man3 = nullptr;
    engine::ui::Widget* hand3 = nullptr;

protected:
    KarsunNight1_4();
    void setupWalls() override;

private:
    void loadCrows();
};
