/*
 * Lets the parasol be pressed and, when the inflated swim ring is used on it, plays the woman's
 * departure. ParasolPress gets canMix and mix as callbacks; mix spends the ring, blocks input,
 * fades the parasol out and then calls close, which pops the layer under a black fade.
 */
#include "chapters/hotel_day/Parasol9.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/ParasolPress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Parasol9* Parasol9::create() { return engine::finishCreate(new Parasol9()); }

Parasol9::~Parasol9() { LayerDress::forgetTextures({open, woman}); }

bool Parasol9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchWidget = frontWidget("touch");
    open = frontWidget("open");
    empty = frontWidget("empty");
    woman = frontWidget("woman");
    if (!touchWidget || !open || !empty || !woman) return false;
    Parasol9* self = this;
    ParasolPress::bind(
        touchWidget, open, empty, [self] { return self->canMix(); }, [self] { self->mix(); });
    endCloseUp();
    return true;
}

void Parasol9::loadLayer() {
    // She is here between two events, the clock being solved and the ring being used; before the
    // first and after the second she is hidden.
    woman->setVisible(ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED) &&
                      !ProgressManager::isUsed(ItemIds::INFLATED_SWIM_RING));
}

bool Parasol9::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::INFLATED_SWIM_RING &&
           isFingerOnTarget(touchWidget);
}

void Parasol9::mix() {
    // The ring is used up at once: a second drop in the same frame sends no one away again.
    if (ProgressManager::isUsed(ItemIds::INFLATED_SWIM_RING)) return;
    ItemManager::getInstance()->removeItem(ItemIds::INFLATED_SWIM_RING);
    auto* game = GameManager::getInstance();
    // The block covers the exit's waits: the 1 s fade-out plus the 1 s in close() start the black
    // fade at 2 s, which leaves 3 s for it.
    game->beginIgnoringInteractionEvents(MIX_BLOCK);
    game->hiddenButtons(MIX_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Made opaque and visible first, since fading out a hidden or transparent picture would show
    // nothing.
    empty->setOpacity(255);
    empty->setVisible(true);
    empty->runAction(engine::FadeOut::create(FADE_OUT));
    Parasol9* self = this;
    open->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_OUT), engine::CallFunc::create([self] {
                                                 self->touchWidget->setVisible(false);
                                                 self->close();
                                             })));
}

void Parasol9::close() {
    // Both callbacks hold this reference, so the layer stays alive through the wait and the fade
    // even if it is removed from the scene meanwhile.
    engine::RefPtr<Parasol9> self(this);
    after(CLOSE_DELAY, [self] {
        SceneManager::getInstance()->fade([self] {
            if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(self.get());
        });
    });
}
