/*
 * Runs the manhole close-up, whose look loadLayer rebuilds from progress alone. Dropping the
 * blower on the hole starts a timed chain: mix fades in the action picture, blackOut darkens the
 * scene and hides the paper, and open reveals the mole and toolbox. The end state of open matches
 * what loadLayer draws once the blower is used, so a later visit shows the same picture. Changes
 * to one of them need the same change in the other.
 */
#include "chapters/day_town/Manhole15.h"

#include "chapters/day_town/MoleHand15.h"
#include "chapters/day_town/Toolbox15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Manhole15* Manhole15::create() { return engine::finishCreate(new Manhole15()); }

Manhole15::~Manhole15() { LayerDress::forgetTexture(paper); }

bool Manhole15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {paper, "paper"}, {action, "action"}, {lid, "lid"}, {mogura, "mogura"},
                         {spanner, "spanner"}, {toolbox, "toolbox"}, {people, "people"}, {key, "key"}, {man, "man"}}))
        return false;
    // The handlers capture the plain pointer, so they must not be called after this layer is gone.
    Manhole15* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapHole(); });
    setNextLayerEvent(toolbox, [] { return Toolbox15::create(); });
    endCloseUp();
    return true;
}

// The blower goes first. Otherwise the hand opens only when the mole is fully opaque, so a tap
// before the cut-scene or during the mole's fade-in does nothing.
void Manhole15::tapHole() {
    if (canMix()) {
        mix();
    } else if (mogura->getOpacity() == 255) {
        showNextLayer(MoleHand15::create());
    }
}

void Manhole15::loadLayer() {
    const bool blown = ProgressManager::isUsed(ItemIds::BLOWER);
    const bool keyUsed = ProgressManager::isUsed(ItemIds::DAY_PHONE_BOX_KEY);
    // The toolbox must be set before the spanner, whose opacity below is read from the toolbox's
    // visibility.
    toolbox->setVisible(blown);
    people->setVisible(!ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT));
    key->setVisible(!keyUsed);
    man->setVisible(keyUsed);
    paper->setVisible(!blown);
    // Opacity rather than visibility is used for the spanner and the mole, because open brings
    // both up with a fade-in from 0.
    spanner->setOpacity(!ProgressManager::isGot(ItemIds::SPANNER) && toolbox->isVisible() ? 255 : 0);
    lid->setScale(blown ? LID_SCALE : 1.0f);
    mogura->setOpacity(blown ? 255 : 0);
}

bool Manhole15::canMix() {
    // Both are needed: the blower as the current item and the finger over the hole.
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BLOWER && isFingerOnTarget(touchWidget);
}

void Manhole15::mix() {
    // Used up at once: a second drop during the cut-scene starts nothing more.
    if (ProgressManager::isUsed(ItemIds::BLOWER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::BLOWER);
    auto* game = GameManager::getInstance();
    // The block covers the whole chain: 2 s until blackOut, 6.5 s more until open, then 1.5 s of
    // opening, 10 s in all.
    game->beginIgnoringInteractionEvents(SCENE_BLOCK);
    game->hiddenButtons(SCENE_BLOCK);
    Manhole15* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] { self->blackOut(); })));
}

void Manhole15::blackOut() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLEANER, 1.0f, CLEANER_DELAY);
    // The play scene's overlay fades; the steps that change this close-up run on the layer, so
    // they stop with it.
    if (GameScene* scene = FrameworkCommon::runningGameScene(); scene && scene->white) {
        scene->white->setColor(engine::Color3B(0, 0, 0));
        scene->white->runAction(engine::Sequence::create(
            engine::FadeIn::create(BLACK_FADE), engine::DelayTime::create(BLACK_BEFORE + BLACK_AFTER),
            engine::FadeOut::create(BLACK_FADE)));
    }
    Manhole15* self = this;
    // The overlay is fully black from 1 s to 4.5 s after this call, so the paper and the action
    // picture vanish unseen at 2 s.
    after(BLACK_FADE + BLACK_BEFORE, [self] {
        self->paper->setVisible(false);
        self->action->setVisible(false);
    });
    // This adds up to 6.5 s: the overlay has cleared at 5.5 s, and open follows 1 s later so the
    // player sees the lid move.
    after(BLACK_FADE + BLACK_BEFORE + BLACK_AFTER + BLACK_FADE + OPEN_WAIT, [self] { self->open(); });
}

void Manhole15::open() {
    lid->runAction(engine::ScaleTo::create(LID_TIME, LID_SCALE));
    toolbox->setVisible(true);
    mogura->runAction(engine::Sequence::create(engine::DelayTime::create(MOLE_DELAY), engine::FadeIn::create(MOLE_FADE)));
    // A spanner already taken is hidden outright, so the fade-in below cannot bring it back into
    // sight.
    spanner->setVisible(!ProgressManager::isGot(ItemIds::SPANNER));
    spanner->runAction(engine::Sequence::create(engine::DelayTime::create(MOLE_DELAY), engine::FadeIn::create(MOLE_FADE)));
    // Lasts as long as the lid's scaling, and as the mole's 1 s delay plus 0.5 s fade.
    GameManager::getInstance()->beginIgnoringInteractionEvents(OPEN_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::MANHOLE, 1.0f);
}
