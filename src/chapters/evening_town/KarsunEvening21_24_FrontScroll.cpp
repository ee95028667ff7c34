/*
 * Puts the man of view 23 in front of the room. load() sets his opacity for a room at rest, while
 * scroll() moves him with a turn into or out of his view; a turn between two other views leaves
 * him alone.
 */
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

KarsunEvening21_24_FrontScroll* KarsunEvening21_24_FrontScroll::create() {
    return engine::finishCreate(new KarsunEvening21_24_FrontScroll());
}

KarsunEvening21_24_FrontScroll::~KarsunEvening21_24_FrontScroll() { LayerDress::forgetTexture(man23); }

bool KarsunEvening21_24_FrontScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    man23 = part("man23");
    return man23 != nullptr;
}

void KarsunEvening21_24_FrontScroll::scroll() {
    Turn turn = currentTurn();
    // A shift of 640 gives a slide of 960; the product is narrowed to float just once.
    const float s = static_cast<float>(static_cast<double>(turn.shift) * SLIDE_SHARE);
    if (turn.to == FIGURE_VIEW) {
        // Asked again when the figure shows, half way through the turn.
        bringIn(man23, -s, engine::Vec2(REST_X, 0),
                [] { return !ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT); });
    } else if (turn.from == FIGURE_VIEW) {
        sendOut(man23, s);
    }
}

void KarsunEvening21_24_FrontScroll::load() {
    man23->setOpacity(ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT) ? 0 : 255);
}
