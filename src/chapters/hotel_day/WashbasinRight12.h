#pragma once
// The washbasin's right cabinet (view 12): behind its door lies the washbasin's glass (item
// 1054), which can be taken only while the door stands open. A glint slides over the glass.

#include "framework/CabinetDoorCloseUp.h"

class WashbasinRight12 : public CabinetDoorCloseUp {
public:
    static constexpr const char* LAYER_NAME = "WashbasinRight12.csb";
    static constexpr float SLIDE_LENGTH = 50.0f;
    static constexpr float SLIDE_TIME = 0.35f;
    static constexpr float SLIDE_RATE = 4.0f;
    static constexpr float SLIDE_REST = 1.0f;

    static WashbasinRight12* create();
    void update(float) override {}
    bool init() override;

protected:
    WashbasinRight12() = default;

private:
    engine::ui::Widget* slide = nullptr;
};
