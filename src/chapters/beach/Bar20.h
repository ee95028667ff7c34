#pragma once
// The beach bar (view 20), the hub of its close-ups. While the diver stands at the bar his
// spot leads to his suitcase and the bell to the diver himself; once he has dived, the same spots
// lead to the heart box and the call bell. The bell calls the waiter, who fades in behind the
// counter (2123) and hands over the shaker there; until he is fully there, the binoculars used on
// the counter give a look at the banana boat.

#include "framework/CloseUpLayer.h"

class Bar20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bar20.csb";

    static Bar20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    // The binoculars on the counter.
    bool canMix() override;
    // The look at the banana boat; the binoculars stay in the bar.
    void mix() override;

protected:
    Bar20() = default;

private:
    void tapBell();
    void tapBar();

    engine::ui::Widget* guitarist = nullptr;
    engine::ui::Widget* bonbe = nullptr;
    engine::ui::Widget* safer = nullptr;
    engine::ui::Widget* bar = nullptr;
    engine::ui::Widget* waiter = nullptr;
    engine::ui::Widget* shaker = nullptr;
    engine::ui::Widget* saferTouch = nullptr;
    engine::ui::Widget* bell = nullptr;
};
