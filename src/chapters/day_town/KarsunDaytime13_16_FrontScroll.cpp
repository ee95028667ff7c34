/*
 * Slides three foreground figures in and out with the turns of the room, each tied to one view and
 * one item in FIGURES. init looks the figures up and must succeed before scroll or load runs,
 * since both use the pointers unchecked. scroll moves them during a turn, while load sets their
 * opacity from progress.
 */
#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

KarsunDaytime13_16_FrontScroll* KarsunDaytime13_16_FrontScroll::create() {
    return engine::finishCreate(new KarsunDaytime13_16_FrontScroll());
}

KarsunDaytime13_16_FrontScroll::~KarsunDaytime13_16_FrontScroll() {
    // The texture of each figure is let go, then those of two child pictures. A failed init can
    // leave figures empty, so the child lookups need their null checks.
    for (engine::Node* figure : figures) LayerDress::forgetTexture(figure);
    if (figures[0]) LayerDress::forgetTexture(figures[0]->getChildByName("obj1"));
    if (figures[1]) LayerDress::forgetTexture(figures[1]->getChildByName("obj"));
}

bool KarsunDaytime13_16_FrontScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    bool complete = true;
    // The loop goes on past a missing figure, but a single gap still makes init fail.
    for (size_t i = 0; i < FIGURES.size(); ++i) {
        figures[i] = part(FIGURES[i].name);
        complete = complete && figures[i];
    }
    if (!complete) return false;
    // The room starts facing the front: only its figure keeps the scene file's visibility.
    figures[1]->setVisible(false);
    figures[2]->setVisible(false);
    scheduleUpdate();
    return true;
}

void KarsunDaytime13_16_FrontScroll::scroll() {
    Turn turn = currentTurn();
    // A shift of 100 moves a figure by 150, so it travels faster than the turn itself.
    const float s = static_cast<float>(static_cast<double>(turn.shift) * SLIDE_SHARE);
    for (size_t i = 0; i < FIGURES.size(); ++i) {
        const int item = FIGURES[i].item;
        if (turn.to == FIGURES[i].view) {
            // The test is handed over as a function and reads the item's progress when it is
            // called, not when the turn is set up.
            bringIn(figures[i], -s, engine::Vec2(REST_X, 0), [item] { return !ProgressManager::isUsed(item); });
        } else if (turn.from == FIGURES[i].view) {
            sendOut(figures[i], s);
        }
    }
}

void KarsunDaytime13_16_FrontScroll::load() {
    // Only opacity changes here, so a figure hidden in init stays hidden whatever its item's
    // state.
    for (size_t i = 0; i < FIGURES.size(); ++i)
        figures[i]->setOpacity(ProgressManager::isUsed(FIGURES[i].item) ? 0 : 255);
}
