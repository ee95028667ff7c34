#pragma once
// The box on the boat (view 18), shut by its digit lock: solved, it opens once by itself and
// the key (item 1109) inside is a pick-up; later a tap opens it again.

#include "data/ItemIds.h"
#include "framework/LockedCloseUp.h"

class BoatBox18 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BoatBox18.csb";
    static constexpr int KEY = 1109;
    static constexpr int LOCK_SOLVED = 2070;
    static constexpr int OPENED = 2071;
    static constexpr int HOTEL_SCISSORS = ItemIds::HOTEL_SCISSORS;
    static constexpr float OPEN_DELAY = 1.0f;

    static BoatBox18* create();
    ~BoatBox18() override;
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BoatBox18();

private:
    engine::ui::Widget* man = nullptr;
};
