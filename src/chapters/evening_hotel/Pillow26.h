#pragma once
// The pillow on the evening hotel's bed (view 26): a plain container; lifting it ("touch")
// uncovers item 1125 ("item"). Every opening starts with the pillow down.

#include "framework/EveningCloseUp.h"

class Pillow26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Pillow26.csb";
    static constexpr float OPEN_VOLUME = 0.5f;

    static Pillow26* create();
    bool init() override;

protected:
    Pillow26() = default;
};
