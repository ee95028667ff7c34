/*
 * Moves the scenery in step with the room's turns. init fills the picture arrays and the other
 * nodes, and fails if one is missing. On a turn, scroll reads currentTurn and passes it on: the
 * sky strips drift a little, a figure comes or goes if its view is involved, and the old panorama
 * gives way to the new. update keeps the strips wrapped, while load fits two details to progress.
 */
#include "chapters/night_town/KarsunNight1_4_BackScroll.h"

#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

KarsunNight1_4_BackScroll* KarsunNight1_4_BackScroll::create() {
    return engine::finishCreate(new KarsunNight1_4_BackScroll());
}

KarsunNight1_4_BackScroll::~KarsunNight1_4_BackScroll() {
    LayerDress::forgetTextures({siro3, iruka4});
    for (engine::Node* back : backs) {
        LayerDress::forgetTexture(back);
        LayerDress::forgetChildTexture(back, "obj");
    }
    LayerDress::forgetChildTexture(seconds[0], "obj");
}

bool KarsunNight1_4_BackScroll::init() {
    if (!initScroll(LAYER_NAME)) return false;
    const char* backNames[] = {"back1", "back2", "back3", "back4"};
    const char* secondNames[] = {"1", "2", "3", "4"};
    for (size_t i = 0; i < backs.size(); ++i) {
        backs[i] = part(backNames[i]);
        seconds[i] = part(secondNames[i]);
        if (!backs[i] || !seconds[i]) return false;
    }
    leftStrip = part("moon1");
    rightStrip = part("moon2");
    iruka4 = part("iruka4");
    siro3 = part("siro3");
    safer = part("back3/safer");
    pug = part("back2/pug");
    if (!leftStrip || !rightStrip || !iruka4 || !siro3 || !safer || !pug) return false;
    if (NativeLauncher::isTablet()) {
        leftStrip->setPositionY(TABLET_STRIP_Y);
        rightStrip->setPositionY(TABLET_STRIP_Y);
    }
    // Comes last, when both strips are known to exist, as update passes them on unchecked.
    scheduleUpdate();
    return true;
}

void KarsunNight1_4_BackScroll::scroll() {
    Turn turn = currentTurn();
    engine::Vec2 strip(turn.shift * STRIP_SHARE, 0);
    moveBy(leftStrip, strip);
    moveBy(rightStrip, strip);
    moveFigure(iruka4, 2, turn);
    moveFigure(siro3, 3, turn);
    swapPictures(backs, turn);
    swapPictures(seconds, turn);
}

// On a left turn an arriving figure gets -200 and a leaving one 200; a right turn flips both
// signs. A turn that neither enters nor leaves the view does nothing to the figure.
void KarsunNight1_4_BackScroll::moveFigure(engine::Node* figure, ObjectLayer::Direction view, const Turn& turn) {
    if (turn.to == view) {
        bringIn(figure, turn.left ? -FIGURE_SHIFT : FIGURE_SHIFT, engine::Vec2(0, 0), [] { return true; });
    } else if (turn.from == view) {
        sendOut(figure, turn.left ? FIGURE_SHIFT : -FIGURE_SHIFT);
    }
}

// With a shift of 1000 the old picture moves by 750, while the new one starts at -375.3 and moves
// to 0. The new one is hidden first, and both change visibility through showAfterSwap.
void KarsunNight1_4_BackScroll::swapPictures(const std::array<engine::Node*, 4>& list, const Turn& turn) {
    engine::Node* old = list[static_cast<size_t>(turn.from)];
    engine::Node* next = list[static_cast<size_t>(turn.to)];
    next->setVisible(false);
    showAfterSwap(next, true);
    showAfterSwap(old, false);
    next->setPositionX(-turn.shift * NEW_SHARE);
    moveBy(old, engine::Vec2(turn.shift * OLD_SHARE, 0));
    moveTo(next, engine::Vec2(0, 0));
}

void KarsunNight1_4_BackScroll::update(float) { wrapStrips(leftStrip, rightStrip); }

void KarsunNight1_4_BackScroll::load() {
    safer->setVisible(!ProgressManager::isComplete(ConditionIds::TARGET_HIT));
    pug->setVisible(!ProgressManager::isUsed(ItemIds::FRIED_CHICKEN));
}
