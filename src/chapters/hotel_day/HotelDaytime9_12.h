#pragma once
// The hotel room by day, four walls: front (view 9: the television board and the door to the
// beach), right (view 10: the bed, the massage bed and the balcony door), back (view 12: bath,
// washbasin and the overgrown back door) and left (view 11: the fireplace and the telephone
// table). It holds no puzzle: its spots push the chapter's close-ups and its pictures are redrawn
// from progress each time it is on top again.

#include "framework/RoomLayer.h"

class HotelDaytime9_12 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "HotelDaytime9_12.csb";

    static HotelDaytime9_12* create();
    void loadLayer() override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    void showParticle(const engine::Vec2&) {}

    // Front wall (view 9).
    engine::ui::Widget* woman9 = nullptr;
    engine::ui::Widget* staff9 = nullptr;
    engine::ui::Widget* open9 = nullptr;
    engine::ui::Widget* close9 = nullptr;
    engine::ui::Widget* book9 = nullptr;
    engine::ui::Widget* door9 = nullptr;
    engine::ui::Widget* tv9 = nullptr;

    // Right wall (view 10).
    engine::ui::Widget* woman_bed10 = nullptr;
    engine::ui::Widget* massage10 = nullptr;
    engine::ui::Widget* bed_massage10 = nullptr;
    engine::ui::Widget* bed10 = nullptr;
    engine::ui::Widget* door10 = nullptr;
    engine::ui::Widget* ukiwa10 = nullptr;
    engine::ui::Widget* scissors10 = nullptr;

    // Back wall (view 12).
    engine::ui::Widget* glass_1_12 = nullptr;
    engine::ui::Widget* glass_2_12 = nullptr;
    engine::ui::Widget* glass_3_12 = nullptr;
    engine::ui::Widget* green12 = nullptr;
    engine::ui::Widget* airpomp12 = nullptr;
    engine::ui::Widget* woman12 = nullptr;
    engine::ui::Widget* door12 = nullptr;
    engine::ui::Widget* washbasin12 = nullptr;
    engine::ui::Widget* bathtab12 = nullptr;
    engine::ui::Widget* woman_beach12 = nullptr;

    // Left wall (view 11).
    engine::ui::Widget* table11 = nullptr;
    engine::ui::Widget* fireplace11 = nullptr;

protected:
    HotelDaytime9_12();
    void setupWalls() override;
};
