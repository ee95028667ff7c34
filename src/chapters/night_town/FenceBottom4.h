#pragma once
// The foot of the fence: the broken dish lies out of reach until the magic hand fetches it.

#include "framework/CloseUpLayer.h"

class FenceBottom4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceBottom4.csb";
    static constexpr float FETCH_TIME = 2.2f;
    static constexpr float HAND_FADE_IN = 1.0f;
    static constexpr float HAND_WAIT = 1.0f;
    static constexpr float FADE_OUT = 0.2f;

    static FenceBottom4* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

protected:
    FenceBottom4() = default;
    ~FenceBottom4() override;

private:
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* hand = nullptr;
    engine::ui::Widget* empty = nullptr;
    bool fetching = false;
};
