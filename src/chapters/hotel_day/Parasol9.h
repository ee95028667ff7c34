#pragma once
// The parasol on the beach (view 9), with the woman under it once she has come (2105). Pressed,
// the parasol gives; the inflated float ring (item 1048) sends her away, and the close-up leaves
// through a black fade.

#include "engine/ui/Widget.h"
#include "framework/CloseUpLayer.h"
#include "framework/ParasolPress.h"

class Parasol9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Parasol9.csb";
    static constexpr float CUSHION_VOLUME = ParasolPress::CUSHION_VOLUME;
    static constexpr float MIX_BLOCK = 5.0f;
    static constexpr float FADE_OUT = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static Parasol9* create();
    ~Parasol9() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // A black fade 1 s later, under which the close-up pops itself while it is on top.
    void close();

protected:
    Parasol9() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* empty = nullptr;
    engine::ui::Widget* woman = nullptr;
};
