#pragma once
// The box on the bike (view 16), shut by its symbol lock (BikeInput16). Once solved it opens by
// itself the first time and with a tap on later visits, and holds the corkscrew (item 1064). Its
// sign opens the sign close-up, and shows the mark once the red brush (item 1078) has been used.

#include "framework/LockedCloseUp.h"

class Bike16 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Bike16.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static Bike16* create();
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Bike16();

private:
    engine::ui::Widget* sign = nullptr;
    engine::ui::Widget* mark = nullptr;
};
