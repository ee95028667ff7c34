#pragma once
// The pug on the sheet under the parasol (view 20). It barks when tapped (at most once a second)
// and lies on the camera (item 1086), which can be picked up only once the tennis ball (item 1085)
// thrown by the pitching machine of view 18 has sent it away.

#include "framework/CloseUpLayer.h"

class ParasolPug20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ParasolPug20.csb";
    // How long the pug takes no tap after a bark.
    static constexpr float BARK_REST = 1.0f;

    static ParasolPug20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    ParasolPug20() = default;

private:
    void bark();

    engine::ui::Widget* camera = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* pug = nullptr;
};
