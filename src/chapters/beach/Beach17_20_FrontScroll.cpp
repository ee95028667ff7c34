/*
 * Moves three figures in front of the room during a turn and sets their opacity from progress on a
 * redraw. init finds the nodes in FIGURES order, and both scroll and load rely on that shared
 * index.
 */
#include "chapters/beach/Beach17_20_FrontScroll.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Beach17_20_FrontScroll* Beach17_20_FrontScroll::create() { return engine::finishCreate(new Beach17_20_FrontScroll()); }

bool Beach17_20_FrontScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    bool complete = true;
    for (size_t i = 0; i < FIGURES.size(); ++i) {
        figures[i] = part(FIGURES[i].name);
        complete = complete && figures[i];
    }
    stick = part("safer18/stick");
    if (!complete || !stick) return false;
    scheduleUpdate();
    return true;
}

void Beach17_20_FrontScroll::scroll() {
    Turn turn = currentTurn();
    // A shift of 100 gives d = 150; the entering figure receives -d and the leaving one d, so they
    // take opposite offsets.
    const float d = turn.shift * SLIDE_SHARE;
    for (size_t i = 0; i < FIGURES.size(); ++i) {
        const Figure& figure = FIGURES[i];
        const int item = figure.item;
        if (turn.to == figure.view) {
            bringIn(figures[i], -d, engine::Vec2(figure.homeX, 0), [item] { return !ProgressManager::isUsed(item); });
            // Coming from the back, the surfboard woman shows her stick as it stands.
            if (figure.view == 1 && turn.left)
                stick->setVisible(ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED));
        } else if (turn.from == figure.view) {
            sendOut(figures[i], d);
        }
    }
}

void Beach17_20_FrontScroll::load() {
    figures[1]->setOpacity(ProgressManager::isUsed(FIGURES[1].item) ? 0 : 255);
    stick->setVisible(ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED));
    figures[2]->setOpacity(ProgressManager::isUsed(FIGURES[2].item) ? 0 : 255);
    // Index 0 has an extra test, so FIGURES must keep the man first: before the opening is seen he
    // is transparent even with his item unused.
    bool manGone =
        ProgressManager::isUsed(FIGURES[0].item) || !ProgressManager::isComplete(ConditionIds::BEACH_OPENING_SEEN);
    figures[0]->setOpacity(manGone ? 0 : 255);
}
