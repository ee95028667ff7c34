/*
 * Plays one item exchange as a timed animation. A tap on the touch spot asks canMix and then runs
 * mix, which fades the hose in, shrinks and hides the paper, and trades the items last. loadLayer
 * sets the hose and the bond from the item records.
 */
#include "chapters/night_town/Cleaner2.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Cleaner2* Cleaner2::create() { return engine::finishCreate(new Cleaner2()); }

bool Cleaner2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{paper, "paper"}, {bond, "bond"}, {touch, "touch"}, {hose, "hose"}})) return false;
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void Cleaner2::loadLayer() {
    bond->setVisible(!ProgressManager::isGot(ItemIds::BOND));
    // Opacity, not visibility, hides the hose, so that the FadeIn in mix can bring it up from 0.
    hose->setOpacity(ProgressManager::isUsed(ItemIds::CLEANER_TIP) ? 255 : 0);
}

bool Cleaner2::canMix() {
    return !busy && ItemManager::getInstance()->getCurrentItemType() == ItemIds::CLEANER_TIP && isFingerOnTarget(touch);
}

void Cleaner2::mix() {
    // busy is never cleared, so one layer plays this at most once; the used record turns away
    // layers built later.
    if (busy || ProgressManager::isUsed(ItemIds::CLEANER_TIP)) return;
    busy = true;
    // The block outlasts the animation: 1 s fade, 1 s wait, 2 s shrink and 1 s wait make 5.0 s
    // against 5.2 s. Lengthening a step means raising BLOCK too.
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK);
    GameManager::getInstance()->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    engine::Node* sheet = paper;
    hose->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::CallFunc::create([sheet] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLEANER, 0.5f);
            sheet->runAction(engine::Sequence::create(
                engine::DelayTime::create(1.0f), engine::EaseIn::create(engine::ScaleTo::create(2.0f, 0.9666f), 3.0f),
                engine::CallFunc::create([sheet] { sheet->setOpacity(0); }), engine::DelayTime::create(1.0f),
                engine::CallFunc::create([] {
                    ItemManager::getInstance()->removeItem(ItemIds::CLEANER_TIP);
                    ItemManager::getInstance()->addItem(ItemIds::EMPTY_PAPER);
                })));
        })));
}

void Cleaner2::close() { closeAfter(CLOSE_DELAY); }
