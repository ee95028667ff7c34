#pragma once
<<<<<<< HEAD
// The woman with the flag on the evening beach's left view.
#include "framework/CloseUpLayer.h"
class FlagWoman31 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FlagWoman31.csb";
    static FlagWoman31* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
=======
// The woman with the flag (view 31), a picture: the net hangs in front of her until it is cut.
// Her flag carries the cottage lock's number.

#include "framework/EveningCloseUp.h"

class FlagWoman31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FlagWoman31.csb";
    static constexpr int NET_CUT = 2243;

    static FlagWoman31* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* net = nullptr;

>>>>>>> eb-rl
protected:
    FlagWoman31() = default;
};
