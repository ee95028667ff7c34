#pragma once
// The guitarist's corner of view 4: the white case (its lock, then the socket for the effector and
// the effector game), the amplifier, the chair and, once the game is solved, the guitarist.

#include "framework/CloseUpLayer.h"

class Guitarist4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Guitarist4.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float REVEAL_DELAY = 2.0f;
    static constexpr float REVEAL_FADE = 1.0f;

    static Guitarist4* create();
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    void open();

protected:
    Guitarist4() = default;

private:
    void tapCase();

    engine::ui::Widget* amp = nullptr;
    engine::ui::Widget* guitarist = nullptr;
    engine::ui::Widget* cork = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* chair = nullptr;
    engine::ui::Widget* box = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* connect = nullptr;
};
