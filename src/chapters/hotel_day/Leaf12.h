#pragma once
// The back door of view 12 overgrown with three leaves: each use of the scissors (item 1056)
// cuts one away; the third uses the scissors up and the close-up leaves under a black fade.
// Single cuts are not kept: a new visit shows all three leaves again.

#include "framework/CloseUpLayer.h"

class Leaf12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Leaf12.csb";
    static constexpr int LEAVES = 3;
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float CUT_BLOCK = 3.0f;
    static constexpr float LAST_CUT_BLOCK = 6.0f;
    static constexpr float CUT_FADE = 1.0f;
    static constexpr float CUT_HOLD = 1.0f;
    static constexpr float CLOSE_DELAY = 3.0f;

    static Leaf12* create();
    void update(float) override {}
    bool init() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // The fade 3 s after the last cut, popping the close-up 1.5 s into it.
    void close();

protected:
    Leaf12() = default;
    ~Leaf12() override;

private:
    // The cut of leaf k (0..2): its picture fades in, the leaf goes, the picture fades out.
    void cut(int k);

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* leaves[LEAVES] = {nullptr, nullptr, nullptr};
    engine::ui::Widget* actions[LEAVES] = {nullptr, nullptr, nullptr};
    // While a cut plays: a second use in that time does nothing.
    bool cutting = false;
};
