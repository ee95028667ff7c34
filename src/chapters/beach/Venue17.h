#pragma once
// The ceremony venue of the beach front (view 17), reached from the room's "church": it shows the
// host, the couple, the menu board's writing and the graffiti as progress has them, and leads to
// the host ("over"), the suitcase ("suitcase") and the menu board ("board").

#include "framework/CloseUpLayer.h"

class Venue17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Venue17.csb";

    static Venue17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Venue17() = default;

private:
    engine::ui::Widget* bokushi = nullptr;
    engine::ui::Widget* police = nullptr;
    engine::ui::Widget* rakugaki = nullptr;
    engine::ui::Widget* str = nullptr;
    engine::ui::Widget* over = nullptr;
    engine::ui::Widget* suitcase = nullptr;
    engine::ui::Widget* wedding = nullptr;
    engine::ui::Widget* board = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* woman = nullptr;
};
