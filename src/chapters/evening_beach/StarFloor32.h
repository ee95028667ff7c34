#pragma once
<<<<<<< HEAD
// The evening beach's floor once the turtle has gone (view 32): a picture only.

#include "framework/EveningCloseUp.h"

class StarFloor32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "StarFloor32.csb";

    static StarFloor32* create();
    bool init() override;

=======
// The star on the sand of the evening beach's back view.
#include "framework/CloseUpLayer.h"
class StarFloor32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "StarFloor32.csb";
    static StarFloor32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
>>>>>>> eb-room
protected:
    StarFloor32() = default;
};
