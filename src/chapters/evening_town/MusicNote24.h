#pragma once
// The guitarist's note stand (view 24): the note (item 1156), once written on with the pencil
// (item 1129 used), is handed over and shows on the stand.

#include "framework/EveningCloseUp.h"

class MusicNote24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "MusicNote24.csb";
    static constexpr float HAND_BLOCK = 1.0f;
    static constexpr float PAPER_FADE = 1.0f;

    static MusicNote24* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* clean = nullptr;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* paper = nullptr;

protected:
    MusicNote24() = default;
};
