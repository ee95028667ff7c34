#pragma once
// The ice-cone lock of the ice-cream shop (view 22): twelve cones "ice_1".."ice_12", each tinted
// by its button "touch_1".."touch_12", which steps it through four flavours (0 plain, 1
// strawberry, 2 mint, 3 chocolate; 3 goes back to 0). Solving it (2230) lets the people at the
// shop go and opens the way to the hotel; header and footer stay hidden 3 s.

#include <vector>

#include "engine/base/Color3B.h"
#include "framework/BarLock.h"

class IceCone22 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "IceCone22.csb";
    static constexpr int PICTURES = 3;
    static constexpr int WRAP_TO = 0;
    static constexpr float BLOCK_TIME = 3.0f;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The flavours shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static IceCone22* create();
    // The tint of a flavour; white for any other value.
    static engine::Color3B getColor(int state);

protected:
    IceCone22();
    // The button's cone, "ice_" with the button's number.
    engine::Node* picturesOf(engine::ui::Button* button) const override;
    void showState(engine::Node* cone, int state) const override;
};
