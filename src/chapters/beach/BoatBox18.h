#pragma once
// The box on the boat (view 18), shut by its digit lock: solved, it opens once by itself and
// the key (item 1109) inside is a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class BoatBox18 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BoatBox18.csb";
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
