/*
 * Slides two foreground figures with the room's turns. Both start hidden; scroll hands the turn to
 * moveFigure, which acts when a figure's view is entered or left and ignores other turns.
 */
#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

KarsunNight1_4_FrontScroll* KarsunNight1_4_FrontScroll::create() {
    return engine::finishCreate(new KarsunNight1_4_FrontScroll());
}

KarsunNight1_4_FrontScroll::~KarsunNight1_4_FrontScroll() { LayerDress::forgetTextures({man3, man4}); }

bool KarsunNight1_4_FrontScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    setSwallowTouches(false);
    man3 = part("man3");
    man4 = part("man4");
    if (!man3 || !man4) return false;
    man3->setVisible(false);
    man4->setVisible(false);
    scheduleUpdate();
    return true;
}

void KarsunNight1_4_FrontScroll::update(float) {}

void KarsunNight1_4_FrontScroll::scroll() {
    Turn turn = currentTurn();
    // Passed as a function, so the net's state is read when that function is called, not when this
    // line runs.
    moveFigure(man4, 2, turn, [] { return !ProgressManager::isUsed(ItemIds::NET); });
    moveFigure(man3, 3, turn, [] { return true; });
}

void KarsunNight1_4_FrontScroll::moveFigure(engine::Node* figure, ObjectLayer::Direction view, const Turn& turn,
                                            std::function<bool()> visible) {
    // With a shift of 1000, f is 1500: an arriving figure gets -1500, a leaving one 1500.
    float f = turn.shift * FIGURE_SHARE;
    if (turn.to == view) {
        bringIn(figure, -f, engine::Vec2(REST_X, 0), std::move(visible));
    } else if (turn.from == view) {
        sendOut(figure, f);
    }
}

// Works on opacity and leaves the visible flag to init and the turns, so the two do not overwrite
// each other.
void KarsunNight1_4_FrontScroll::load() { man4->setOpacity(ProgressManager::isUsed(ItemIds::NET) ? 0 : 255); }
