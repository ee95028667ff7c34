/*
 * Handles two items on one plate, and the visibility of the pasta decides between them. canMix
 * turns the brush away while the pasta shows, and mix calls eat or dip by the same test. eat uses
 * up the fork at once but hides the pasta later, on the black screen; dip changes the brushes only
 * when its fades are over.
 */
#include "chapters/evening_town/TableCenterPasta21.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

TableCenterPasta21* TableCenterPasta21::create() { return engine::finishCreate(new TableCenterPasta21()); }

bool TableCenterPasta21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{spot, "touch"}, {pasta, "pasta"}, {fork, "fork"}, {fude, "fude"}})) return false;
    setMixTapEvent(spot);
    endCloseUp();
    return true;
}

void TableCenterPasta21::loadLayer() { pasta->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FORK)); }

bool TableCenterPasta21::canMix() {
    if (!isFingerOnTarget(spot)) return false;
    const int held = ItemManager::getInstance()->getCurrentItemType();
    return held == ItemIds::EVENING_FORK || (held == ItemIds::EVENING_BRUSH && !pasta->isVisible());
}

// Looks at the plate alone and relies on canMix to have checked the held item.
void TableCenterPasta21::mix() {
    if (pasta->isVisible()) eat();
    else dip();
}

void TableCenterPasta21::eat() {
    // The pasta stays visible until the black screen, so a second call could still come here; the
    // used fork stops it.
    if (ProgressManager::isUsed(ItemIds::EVENING_FORK)) return;
    // The fork's fade and pause take 2 s of the 5, which leaves 3 s for the scene's fade.
    GameManager::getInstance()->beginIgnoringInteractionEvents(EAT_BLOCK);
    GameManager::getInstance()->hiddenButtons(EAT_BLOCK);
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_FORK);
    TableCenterPasta21* plate = this;
    fork->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::CallFunc::create([plate] {
            // The fade is the scene's: it holds the plate until its callback on the black screen.
            engine::RefPtr<TableCenterPasta21> held(plate);
            SceneManager::getInstance()->fade([held] {
                if (FrameworkCommon::isJapanese())
                    SoundManager::getInstance()->soundEffect(SoundManager::fileName::RAMEN, 1.0f);
                held->fork->setVisible(false);
                held->pasta->setVisible(false);
            });
        })));
}

void TableCenterPasta21::dip() {
    // The brush is not removed until the end, so its use cannot guard against a second dip as the
    // fork's does in eat. The flag is not cleared again: one dip for each layer.
    if (dipping) return;
    dipping = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(DIP_BLOCK);
    GameManager::getInstance()->hiddenButtons(DIP_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, 1.0f);
    fude->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                             engine::FadeOut::create(1.0f), engine::CallFunc::create([] {
                                                 // Reached after 1 + 1 + 1 = 3 s, just inside
                                                 // DIP_BLOCK (3.2 s). Until then the plain brush is
                                                 // still the player's.
                                                 ItemManager::getInstance()->removeItem(ItemIds::EVENING_BRUSH);
                                                 ItemManager::getInstance()->addItem(ItemIds::EVENING_RED_BRUSH);
                                             })));
}
