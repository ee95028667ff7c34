/*
 * Drives three things on one chair: the glass case, the woman and her glass, each shown or hidden
 * from saved progress in loadLayer. A tap goes through tapChair, which breaks the case, knocks on
 * it or opens the bell behind it. Breaking is a timed run in mix, during which input is blocked.
 */
#include "chapters/hotel_day/BeachChair9.h"

#include "chapters/hotel_day/Bell9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/core/ParticleSystemQuad.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

BeachChair9* BeachChair9::create() { return engine::finishCreate(new BeachChair9()); }

BeachChair9::~BeachChair9() { LayerDress::forgetTexture(woman); }

bool BeachChair9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchWidget = frontWidget("touch");
    glassCase = frontWidget("case");
    woman = frontWidget("woman");
    item = frontWidget("item");
    action = frontWidget("action");
    particle = findNode<engine::ParticleSystemQuad>(front(), "particle", layerFile);
    // The slide is a child of the item, so it can be looked up only once the item is found.
    engine::ui::Widget* slide = item ? findNode<engine::ui::Widget>(item, "slide", layerFile) : nullptr;
    if (!touchWidget || !glassCase || !woman || !item || !slide || !action || !particle) return false;
    // Decided by the scene file as it stands, before the glass is drawn from progress.
    if (item->isVisible()) slideHint(slide);
    // Keeps the splinters still until mix restarts them with resetSystem.
    particle->stopSystem();
    setItemEvent(ItemIds::BEACH_CHAIR_GLASS, item);
    BeachChair9* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapChair(); });
    endCloseUp();
    return true;
}

// One round takes 1.5 s: 70 to the right in 0.5 s, a 1 s pause, then a jump back. Without the jump
// the slide would drift 70 further each round.
void BeachChair9::slideHint(engine::ui::Widget* slide) {
    slide->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(SLIDE_TIME, engine::Vec2(SLIDE_DISTANCE, 0)), SLIDE_RATE),
        engine::DelayTime::create(SLIDE_PAUSE),
        engine::CallFunc::create([slide] { slide->setPositionX(slide->getPositionX() - SLIDE_DISTANCE); }))));
}

void BeachChair9::loadLayer() {
    const bool ringUsed = ProgressManager::isUsed(ItemIds::INFLATED_SWIM_RING);
    glassCase->setVisible(!ProgressManager::isUsed(ItemIds::HAMMER));
    // The woman shows from the solved clock until the ring is used, and her glass from then until
    // it is got, so the two are never shown together.
    woman->setVisible(!ringUsed && ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED));
    item->setVisible(!ProgressManager::isGot(ItemIds::BEACH_CHAIR_GLASS) && ringUsed);
}

void BeachChair9::tapChair() {
    // Tested before the glass, so that a tap with the hammer selected breaks the case instead of
    // knocking on it.
    if (canMix()) {
        mix();
    } else if (glassCase->isVisible()) {
        // The knock takes the spot away for a second, so taps in between do nothing.
        touchWidget->setVisible(false);
        BeachChair9* self = this;
        after(KNOCK_PAUSE, [self] { self->touchWidget->setVisible(true); });
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, 1.0f);
    } else {
        showNextLayer(Bell9::create());
    }
}

bool BeachChair9::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::HAMMER && isFingerOnTarget(touchWidget);
}

void BeachChair9::mix() {
    // The hammer is used up at once: a second drop in the same frame breaks nothing more.
    if (ProgressManager::isUsed(ItemIds::HAMMER)) return;
    // Removed before the glass is hidden, so from now on a reload draws the chair without its
    // case.
    ItemManager::getInstance()->removeItem(ItemIds::HAMMER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BREAK_BLOCK);
    game->hiddenButtons(BREAK_BLOCK);
    BeachChair9* self = this;
    // The glass breaks after 1 s, just as the action picture ends its hold. The picture then fades
    // for 1 s, which ends with the 2 s block; keep these times in step.
    after(BREAK_DELAY, [self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BREAK_GLASS, 1.0f);
        self->particle->resetSystem();
        self->glassCase->setVisible(false);
    });
    // The fade ends at 0, so the picture has to be made opaque before it can be seen.
    action->setOpacity(255);
    action->runAction(
        engine::Sequence::create(engine::DelayTime::create(ACTION_HOLD), engine::FadeOut::create(ACTION_FADE)));
}
