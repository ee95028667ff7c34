#pragma once
// The guitarist's amplifier: the corkscrew (item 1018) lies beside it, and the dice on it are the
// case lock's clue; the guitarist is seen from here once the effector game is solved.

#include "framework/CloseUpLayer.h"

class Amp4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Amp4.csb";

    static Amp4* create();
    ~Amp4() override;
    bool init() override;

protected:
    Amp4() = default;

private:
    engine::ui::Widget* guitarist = nullptr;
};
