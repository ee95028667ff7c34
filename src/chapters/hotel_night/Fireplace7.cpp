/*
 * Keeps the fishing net out of reach while the fire burns. Whether the cup of water has been used
 * decides everything: loadLayer draws the fire, the net's touch and the water spot from it and
 * starts the crackle loop. mix uses up the cup, stops that loop, fades the fire out and then frees
 * the net.
 */
#include "chapters/hotel_night/Fireplace7.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

namespace {
void crackle() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::BONFIRE, 1.0f); }
}  // namespace

Fireplace7* Fireplace7::create() { return engine::finishCreate(new Fireplace7()); }

Fireplace7::~Fireplace7() { LayerDress::forgetTexture(fire); }

bool Fireplace7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {fire, "fire"}, {item, "item"}})) return false;
    setItemEvent(ItemIds::FISH_NET, item);
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Fireplace7::loadLayer() {
    const bool burning = !ProgressManager::isUsed(ItemIds::CUP_OF_WATER);
    fire->setVisible(burning);
    // The net and the water spot take turns: while the fire burns only the spot is active,
    // afterwards only the net.
    item->setTouchEnabled(!burning);
    touch->setVisible(burning);
    if (!burning) return;
    // One crackle per close-up: a second redraw restarts it rather than adding another.
    fire->stopAllActions();
    // Played once directly because the loop below begins with its delay; otherwise the first
    // second would be silent.
    crackle();
    fire->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(CRACKLE_INTERVAL), engine::CallFunc::create([] { crackle(); }))));
}

bool Fireplace7::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::CUP_OF_WATER && isFingerOnTarget(touch);
}

void Fireplace7::mix() {
    // The cup is used up at once: a tap and a drop in the same frame put the fire out only once.
    if (ProgressManager::isUsed(ItemIds::CUP_OF_WATER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::CUP_OF_WATER);
    auto* game = GameManager::getInstance();
    // The block lasts as long as the fade, 1 s each, so input returns about when the net becomes
    // touchable.
    game->beginIgnoringInteractionEvents(PUT_OUT_BLOCK);
    game->hiddenButtons(PUT_OUT_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FUSE, 1.0f);
    // Ends the endless crackle loop. It must come before the fade is started, or it would stop the
    // fade too.
    fire->stopAllActions();
    Fireplace7* self = this;
    fire->runAction(engine::Sequence::create(engine::FadeOut::create(FIRE_FADE), engine::CallFunc::create([self] {
                                                 // Leaves the net and the spot as loadLayer sets them
                                                 // for a used cup.
                                                 self->item->setTouchEnabled(true);
                                                 self->touch->setVisible(false);
                                             })));
}
