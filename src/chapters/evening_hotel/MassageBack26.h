#pragma once
// The massage on the evening hotel's bed (view 26), reachable once the closing sequence has
// brought the figure: ten presses on "touch" finish it (2130), then the close-up leaves under a
// black fade and the room lets the figure go. The count starts anew at every opening.

#include "framework/EveningCloseUp.h"

namespace engine {
class ParticleSystemQuad;
}

class MassageBack26 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "MassageBack26.csb";
    static constexpr int PRESSES = 10;
    static constexpr float PRESS_VOLUME = 0.2f;
    static constexpr float BLOCK = 6.0f;
    static constexpr float CLOSE_WAIT = 0.5f;

    static MassageBack26* create();
    bool init() override;

    using ObjectLayer::close;
    // Leaves 0.5 s later under a black fade, while on top.
    void close();

    engine::ui::Widget* touch = nullptr;
    // A child of the scene file's root, not of the front view.
    engine::ParticleSystemQuad* particle = nullptr;
    int count = 0;

protected:
    MassageBack26() = default;

    void press();
};
