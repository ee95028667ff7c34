/*
 * Sets up a twelve-cone lock on top of BarLock that shows its states as colours. The constructor
 * passes the lists and the stepping rule, picturesOf finds the cone that belongs to a button, and
 * showState tints it through getColor.
 */
#include "chapters/evening_town/IceCone22.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

// One entry for each cone: this list, the answer and the current states must keep the same length
// of twelve.
const std::vector<int> IceCone22::DEFAULT_BAR_LIST = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The twelve cones of the menu board in the shop's window (IceShop22, "menu"), row by row.
const std::vector<int> IceCone22::CORRECT_BAR_LIST = {1, 3, 2, 0, 2, 1, 3, 3, 0, 1, 2, 1};
std::vector<int> IceCone22::currentBarList = IceCone22::DEFAULT_BAR_LIST;

IceCone22::IceCone22()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::ICE_CONES_SOLVED, .blockTime = BLOCK_TIME},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO},
              Layout{.buttonPrefix = "touch_"}) {}

IceCone22* IceCone22::create() { return engine::finishCreate(new IceCone22()); }

engine::Color3B IceCone22::getColor(int state) {
    // State 0 has no case of its own and falls to the default, white.
    switch (state) {
        case 1:
            return engine::Color3B(248, 152, 150);
        case 2:
            return engine::Color3B(96, 155, 157);
        case 3:
            return engine::Color3B(180, 136, 93);
        default:
            return engine::Color3B(255, 255, 255);
    }
}

// For the button "touch_7" this finds "ice_7", so buttons and cones must keep matching numbers in
// the layer.
engine::Node* IceCone22::picturesOf(engine::ui::Button* button) const {
    return findNode<engine::Node>(front(), "ice_" + numberOf(button), LAYER_NAME);
}

void IceCone22::showState(engine::Node* cone, int state) const { cone->setColor(getColor(state)); }
