/*
 * Exchanges the flower for the ice cone. canMix accepts the selected flower over the touch area,
 * mix fades the flower in and swaps the items at the end, and flowerGiven reports the result to
 * this view, Venue29 and WeddingView29.
 */
#include "chapters/evening_beach/WeddingMan29.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

WeddingMan29* WeddingMan29::create() { return engine::finishCreate(new WeddingMan29()); }

WeddingMan29::~WeddingMan29() { LayerDress::forgetTexture(flower); }

// Static, so the other wedding views can ask without creating this close-up.
bool WeddingMan29::flowerGiven() { return ProgressManager::isUsed(ItemIds::FLOWER); }

bool WeddingMan29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {flower, "flower"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

// Uses opacity instead of visibility because mix brings the flower in with a fade.
void WeddingMan29::loadLayer() { flower->setOpacity(flowerGiven() ? 255 : 0); }

bool WeddingMan29::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::FLOWER && isFingerOnTarget(touch);
}

void WeddingMan29::mix() {
    // The flower stays in the item bar during the 2 s animation, so canMix can still accept it.
    // Without this flag a second drop would add another swap.
    if (handing) return;
    handing = true;
    GameManager* game = GameManager::getInstance();
    // The swap comes after 1 s of fade and 1 s of hold, so the 2.2 s block outlasts it by 0.2 s.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // The flower leaves the bar only once he holds it.
    flower->runAction(engine::Sequence::create(engine::FadeIn::create(FADE_IN), engine::DelayTime::create(HOLD),
                                               engine::CallFunc::create([] {
                                                   ItemManager* items = ItemManager::getInstance();
                                                   items->removeItem(ItemIds::FLOWER);
                                                   items->addItem(ItemIds::ICE_CONE);
                                               })));
}
