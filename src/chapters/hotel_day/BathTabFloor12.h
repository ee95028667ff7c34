#pragma once
// The floor of the bath tub of view 12, reached with the goggles: the tooth paste (item 1060)
// lies there. The goggles (item 1059) are used up once the tooth paste has entered the bar, so
// that an app ended during the pick-up never loses both.

#include "framework/CloseUpLayer.h"

class BathTabFloor12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTabFloor12.csb";

    static BathTabFloor12* create();
    bool init() override;
    // Watches the pick-up: once it has begun and the tooth paste is got, the goggles go.
    void update(float dt) override;

protected:
    BathTabFloor12() = default;

private:
    engine::ui::Widget* item = nullptr;
};
