#pragma once
// The parasol corner's menu board (view 17), also reached from the venue: cleaned with the
// cleaner (item 1104), then written on with the chalk (item 1103), after which the police
// officer's picture fades in. It stays open after both.

#include "framework/ChalkBoard.h"

class MenuSign17 : public ChalkBoard {
public:
    static constexpr const char* LAYER_NAME = "MenuSign17.csb";
    static constexpr float WRITE_BLOCK = 7.0f;
    static constexpr float CHALK_FADE_OUT = 0.5f;
    static constexpr float POLICE_FADE = 1.0f;

    static MenuSign17* create();
    bool init() override;
    void loadLayer() override;

protected:
    MenuSign17();
    void afterWriting() override;

private:
    engine::ui::Widget* bokushi = nullptr;
    engine::ui::Widget* police = nullptr;
    engine::ui::Widget* woman = nullptr;
};
