/*
 * Takes a stick and a chicken in either order and, when both are in place, plays a trick that
 * yields the fried chicken. mix fades in the picture of the chosen item; the opacity of the two
 * pictures then tells whether this was the first or the second piece. loadLayer sets these
 * opacities from progress, so a piece placed earlier still counts. placing spans the fade and the
 * trick and keeps out a second move.
 */
#include "chapters/night_town/Magician1.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

namespace {
constexpr int OPAQUE = 255;
}  // namespace

Magician1* Magician1::create() { return engine::finishCreate(new Magician1()); }

Magician1::~Magician1() { LayerDress::forgetTexture(front()); }

bool Magician1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bird, "bird"}, {chicken, "chicken"}, {stick, "stick"}, {touchWidget, "touch"},
                         {particle, "particle"}}))
        return false;
    particle->stopSystem();
    chicken->setVisible(false);
    setMixTapEvent(touchWidget);
    endCloseUp("Magician1");
    return true;
}

void Magician1::update(float) {}

void Magician1::loadLayer() {
    // The bird shows the placed chicken until the fried chicken is got.
    const bool birdShown = ProgressManager::isUsed(ItemIds::CHICKEN) && !ProgressManager::isGot(ItemIds::FRIED_CHICKEN);
    bird->setOpacity(birdShown ? OPAQUE : 0);
    stick->setOpacity(ProgressManager::isUsed(ItemIds::STICK) ? OPAQUE : 0);
}

bool Magician1::canMix() {
    const int item = ItemManager::getInstance()->getCurrentItemType();
    return !placing && (item == ItemIds::STICK || item == ItemIds::CHICKEN) && isFingerOnTarget(touchWidget);
}

void Magician1::mix() {
    if (placing) return;
    const int item = ItemManager::getInstance()->getCurrentItemType();
    if (item != ItemIds::STICK && item != ItemIds::CHICKEN) return;
    placing = true;
    engine::ui::Widget* target = item == ItemIds::CHICKEN ? bird : stick;
    // Must be read before the fade starts: a picture already opaque means this is the second
    // piece, so the block has to cover the trick too.
    const bool second = bird->getOpacity() == OPAQUE || stick->getOpacity() == OPAQUE;
    const float block = second ? TRICK_BLOCK : FIRST_BLOCK;
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(block);
    manager->hiddenButtons(block);
    Magician1* self = this;
    // FadeIn ends at opacity 255, so the test passes once both pieces are in. With the stick
    // placed earlier, the chicken's fade gives 255 and 255 and the trick runs; with no stick (bird
    // 255, stick 0) the item is taken and placing is freed for the next one.
    target->runAction(engine::Sequence::create(engine::FadeIn::create(FADE_TIME), engine::CallFunc::create([self, item] {
                                                   if (self->bird->getOpacity() == OPAQUE &&
                                                       self->stick->getOpacity() == OPAQUE) {
                                                       self->trick(item);
                                                   } else {
                                                       ItemManager::getInstance()->removeItem(item);
                                                       self->placing = false;
                                                   }
                                               })));
}

// Both delays count from this call, so the order relies on TRICK_END being later than TRICK_START.
// The second piece leaves the inventory at the end, after the fried chicken is added.
void Magician1::trick(int item) {
    Magician1* self = this;
    after(TRICK_START, [self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::MAGIC, 1.0f);
        self->particle->resetSystem();
        self->chicken->setVisible(true);
        self->bird->setVisible(false);
    });
    after(TRICK_END, [self, item] {
        self->chicken->setVisible(false);
        auto* items = ItemManager::getInstance();
        items->addItem(ItemIds::FRIED_CHICKEN);
        items->removeItem(item);
        self->placing = false;
    });
}
