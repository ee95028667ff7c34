#pragma once
// The rope before the reception counter of the lobby (view 2): the knife (item 1027) cuts it,
// and the bond (item 1017) lies beside it.

#include "framework/CloseUpLayer.h"

class Rope2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Rope2.csb";
    static constexpr float BLOCK = 3.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static Rope2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    Rope2() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* rope = nullptr;
    engine::ui::Widget* action = nullptr;
    // Several moves in one frame must not cut twice.
    bool busy = false;
};
