#pragma once
// The boat of the evening beach's right view (view 30). The shark beside it ("shark_touch")
// opens Shark30 until it is brushed away (item 1132 used); then "touch" leads to the fishing line
// (FishingYarn30) and, once the worm is on it (item 1130 used), to the boat's chair (BoatChair30).

#include "framework/EveningCloseUp.h"

class Boat30 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Boat30.csb";

    static Boat30* create();
    ~Boat30() override;
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* fishing = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* shark = nullptr;
    engine::ui::Widget* shark_touch = nullptr;
    engine::ui::Widget* touch = nullptr;

protected:
    Boat30() = default;
};
