#pragma once
// The ice case behind the shop's counter (view 22), open once the people have gone: the ice
// dish (item 1118) used on it comes back filled with ice (item 1142).

#include "framework/EveningCloseUp.h"

class IceCase22 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "IceCase22.csb";

    static IceCase22* create();
    bool init() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;

protected:
    IceCase22() = default;
};
