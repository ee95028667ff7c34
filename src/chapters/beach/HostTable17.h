#pragma once
// The host's table at the venue (view 17): the wedding book (item 1099) laid on it brings the
// host. Nothing but the used item records it.

#include "framework/CloseUpLayer.h"

class HostTable17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HostTable17.csb";
    static constexpr float BLOCK = 1.0f;
    static constexpr float BOOK_FADE = 1.0f;

    static HostTable17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

protected:
    HostTable17() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* book = nullptr;
};
