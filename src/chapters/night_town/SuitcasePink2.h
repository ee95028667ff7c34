#pragma once
// The guest's pink suitcase at the reception: closed at every visit; one tap opens it and shows
// the quill pen's tip (item 1029) while it has not been picked up.

#include "framework/CloseUpLayer.h"

class SuitcasePink2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SuitcasePink2.csb";

    static SuitcasePink2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    void open();

protected:
    SuitcasePink2() = default;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openView = nullptr;
    engine::ui::Widget* touchSpot = nullptr;
};
