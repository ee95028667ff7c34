#pragma once
// The guitarist of the back view (view 24), the hub of his group: his note stand ("music") opens
// MusicNote24, his effector a plain picture. He and his chair, which holds the bonus
// collectible 1204, show only once the note (item 1156) has been handed over.

#include "framework/EveningCloseUp.h"

class Guitarist24 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Guitarist24.csb";

    static Guitarist24* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* flower = nullptr;
    engine::ui::Widget* effector = nullptr;
    engine::ui::Widget* guitarist = nullptr;
    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* music = nullptr;

protected:
    Guitarist24() = default;
};
