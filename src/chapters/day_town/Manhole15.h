#pragma once
// The manhole of the left wall (view 15). The blower (item 1062) used on the paper over the hole
// plays a cut-scene in the black: the paper is gone, the lid shrinks, the mole with the spanner
// comes up and the toolbox is left beside the hole. Then the hole opens the mole's hand and the
// toolbox its own close-up.

#include "framework/CloseUpLayer.h"

class Manhole15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Manhole15.csb";
    static constexpr float LID_SCALE = 0.9234f;
    static constexpr float SCENE_BLOCK = 10.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float ACTION_HOLD = 1.0f;
    static constexpr float CLEANER_DELAY = 1.0f;
    static constexpr float BLACK_FADE = 1.0f;
    static constexpr float BLACK_BEFORE = 1.0f;
    static constexpr float BLACK_AFTER = 2.5f;
    static constexpr float OPEN_WAIT = 1.0f;
    static constexpr float LID_TIME = 1.5f;
    static constexpr float MOLE_DELAY = 1.0f;
    static constexpr float MOLE_FADE = 0.5f;
    static constexpr float OPEN_BLOCK = 1.5f;

    static Manhole15* create();
    ~Manhole15() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // The end of the cut-scene: the lid shrinks, the mole and the spanner come up.
    void open();

protected:
    Manhole15() = default;

private:
    void tapHole();
    void blackOut();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* paper = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* lid = nullptr;
    engine::ui::Widget* mogura = nullptr;
    engine::ui::Widget* spanner = nullptr;
    engine::ui::Widget* toolbox = nullptr;
    engine::ui::Widget* people = nullptr;
    engine::ui::Widget* key = nullptr;
    engine::ui::Widget* man = nullptr;
};
