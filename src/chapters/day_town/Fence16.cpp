/*
 * Runs the cut of the fence as a chain of timers: mix() takes the nipper, blocks input and fades
 * the action picture in, the cut follows, and escape() then hands the close-up's front node to
 * ChapterEscape. The nipper's used state is what keeps the chain from starting again.
 */
#include "chapters/day_town/Fence16.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/ChapterEscape.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Fence16* Fence16::create() { return engine::finishCreate(new Fence16()); }

Fence16::~Fence16() { LayerDress::forgetTexture(fence); }

bool Fence16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}, {touch, "touch"}, {fence, "fence"}})) return false;
    setMixTapEvent(touch);
    // Tablets only: the whole front node moves up 100 units from where the layout put it.
    if (NativeLauncher::isTablet()) front()->setPositionY(front()->getPositionY() + TABLET_RAISE);
    endCloseUp();
    return true;
}

bool Fence16::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::NIPPER && isFingerOnTarget(touch);
}

void Fence16::mix() {
    // Once: the escape cannot start twice.
    if (ProgressManager::isUsed(ItemIds::NIPPER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::NIPPER);
    auto* game = GameManager::getInstance();
    // The block counts from the drop. The escape starts 2 + 1 = 3 s in, so 7 of the 10 s are left
    // to cover it.
    game->beginIgnoringInteractionEvents(BLOCK_TIME);
    game->hiddenButtons(BLOCK_TIME);
    action->runAction(engine::FadeIn::create(ACTION_FADE_IN));
    Fence16* self = this;
    after(CUT_AT, [self] {
        self->fence->setVisible(true);
        self->action->runAction(engine::FadeOut::create(ACTION_FADE_OUT));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, 1.0f);
        // Nested in the cut's callback, so this delay counts from the cut and not from the drop.
        self->after(ESCAPE_AFTER, [self] { self->escape(); });
    });
}

void Fence16::escape() {
    ChapterEscape::play(front(),
                        {.zoomScale = ZOOM_SCALE, .zoomTime = ZOOM_TIME, .zoomRate = ZOOM_RATE,
                         .overlayFade = OVERLAY_FADE, .overlayHold = OVERLAY_HOLD});
}
