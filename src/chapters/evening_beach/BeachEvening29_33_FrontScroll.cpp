#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"

#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BeachEvening29_33_FrontScroll* BeachEvening29_33_FrontScroll::create() {
    return engine::finishCreate(new BeachEvening29_33_FrontScroll());
}

BeachEvening29_33_FrontScroll::~BeachEvening29_33_FrontScroll() { LayerDress::forgetTexture(cameraman30); }

bool BeachEvening29_33_FrontScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    cameraman30 = part("cameraman30");
    if (!cameraman30) return false;
    cameraman30->setVisible(false);
    return true;
}

void BeachEvening29_33_FrontScroll::scroll() {
    Turn turn = currentTurn();
    const float s = static_cast<float>(static_cast<double>(turn.shift) * SLIDE_SHARE);
    // In from the right on a right turn off the front, from the left on a left turn off the back.
    if ((turn.from == 0 && !turn.left) || (turn.from == 2 && turn.left)) {
        bringIn(cameraman30, -s, engine::Vec2(0, 0), [] { return true; });
    } else if (turn.from == FIGURE_VIEW) {
        sendOut(cameraman30, s);
    }
}
