/*
 * Mends the heel in two steps, glue and then part, each a short animation with input blocked. A
 * tap and a dropped item both come down to canMix and mix, which picks applyBond, fitPart or
 * dropPart from the held item and the state of the glue. The opacity of bond and parts carries the
 * visible state, and busy keeps the steps from overlapping.
 */
#include "chapters/night_town/WomanHeel2.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {

void blockFor(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    GameManager::getInstance()->hiddenButtons(seconds);
}

}  // namespace

WomanHeel2* WomanHeel2::create() { return engine::finishCreate(new WomanHeel2()); }

bool WomanHeel2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bond, "bond"}, {parts, "parts"}})) return false;
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

// Uses opacity rather than visibility because the fades start from it and mix reads the bond's
// opacity to tell whether the glue is on.
void WomanHeel2::loadLayer() {
    bond->setOpacity(ProgressManager::isComplete(ConditionIds::HEEL_GLUED) ? 255 : 0);
    parts->setOpacity(ProgressManager::isUsed(ItemIds::HEEL_PARTS) ? 255 : 0);
}

// The bond is refused once the heel is glued; for the heel part, mix makes the further check that
// it is unused.
bool WomanHeel2::canMix() {
    if (busy || !isFingerOnTarget(touch)) return false;
    const ItemManager::ItemType held = ItemManager::getInstance()->getCurrentItemType();
    return held == ItemIds::HEEL_PARTS ||
           (held == ItemIds::BOND && !ProgressManager::isComplete(ConditionIds::HEEL_GLUED));
}

void WomanHeel2::mix() {
    if (busy) return;
    const ItemManager::ItemType held = ItemManager::getInstance()->getCurrentItemType();
    if (held == ItemIds::BOND && !ProgressManager::isComplete(ConditionIds::HEEL_GLUED)) {
        applyBond();
    } else if (held == ItemIds::HEEL_PARTS && !ProgressManager::isUsed(ItemIds::HEEL_PARTS)) {
        if (bond->getOpacity() == 255) {
            fitPart();
        } else {
            dropPart();
        }
    }
}

// The condition is completed at the start of the fade, so a redraw from loadLayer already counts
// the heel as glued.
void WomanHeel2::applyBond() {
    busy = true;
    bond->runAction(engine::FadeTo::create(1.0f, 255));
    ProgressManager::getInstance()->complateCondition(ConditionIds::HEEL_GLUED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    blockFor(1.0f);
    // The bond's other use is the wing pen; whichever is served second uses it up.
    if (ProgressManager::isUsed(ItemIds::WING_PEN_BROKEN)) ItemManager::getInstance()->removeItem(ItemIds::BOND);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { busy = false; })));
}

// The callback comes after 2 s, a 1 s fade and a 1 s wait. With the rifle taken, the 5 s block
// also covers the start of the lady's leaving; without it, input returns after 1 s while busy
// holds until 2 s.
void WomanHeel2::fitPart() {
    busy = true;
    const bool sniperGot = ProgressManager::isGot(ItemIds::RIFLE);
    ItemManager::getInstance()->removeItem(ItemIds::HEEL_PARTS);
    blockFor(sniperGot ? 5.0f : 1.0f);
    parts->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::CallFunc::create([this] {
                                                  busy = false;
                                                  if (ProgressManager::isGot(ItemIds::RIFLE)) close();
                                              })));
}

// The part is not removed from the items, so the player can try again after gluing.
void WomanHeel2::dropPart() {
    busy = true;
    blockFor(2.0f);
    parts->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                              engine::MoveBy::create(0.5f, engine::Vec2(0, -20))));
    // Runs beside the fall: visible by 0.5 s, tilting and dropping from 1.0 to 1.5 s, gone at 2.0
    // s. The fall is over by then, so the callback can put rotation and height back for the next
    // try.
    parts->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f), engine::RotateTo::create(0.5f, -10.0f),
        engine::FadeOut::create(0.5f), engine::CallFunc::create([this] {
            parts->setRotation(0.0f);
            parts->setPositionY(PART_Y);
            busy = false;
        })));
}

void WomanHeel2::close() {
    GameScene* scene = FrameworkCommon::runningGameScene();
    if (!scene) return;
    // The scene is looked up again inside the callback, as the one found above may no longer be
    // running by then.
    SceneManager::getInstance()->fade([] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::WALK, 1.0f);
        if (GameScene* running = FrameworkCommon::runningGameScene()) running->removeObjectLayer(2);
    });
}
