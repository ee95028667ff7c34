#pragma once
// The cooler box of view 14, shut by its press-sequence lock: solved, it opens once by itself
// and the tomato (item 1079) inside is a pick-up; later a tap opens it again. Behind it the
// elephant's raised foot and the trash's cardboard mirror their neighbours.

#include "framework/LockedCloseUp.h"

class CoolerBox14 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CoolerBox14.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static CoolerBox14* create();
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CoolerBox14();

private:
    engine::ui::Widget* up = nullptr;
    engine::ui::Widget* openCardboard = nullptr;
};
