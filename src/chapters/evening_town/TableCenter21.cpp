/*
 * Runs the man's drinking. A tap goes to tapTable, which pours the held drink through mix or, with
 * glass and man both fully drawn, starts a drink in action. That raises the count kept in the
 * inherited field time and ends in drunk, which picks the effect from the new count: none, swaying
 * with sparks, or the fall. The pour and the fall are kept as progress, the count is not.
 */
#include "chapters/evening_town/TableCenter21.h"

#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/core/ParticleSystemQuad.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

TableCenter21* TableCenter21::create() { return engine::finishCreate(new TableCenter21()); }

bool TableCenter21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{glass, "glass"},
                         {spot, "touch"},
                         {man, "man"},
                         {pasta, "pasta"},
                         {drinking, "action"},
                         {particle, "particle"}}))
        return false;
    // It bursts only once a drink restarts it.
    particle->stopSystem();
    if (NativeLauncher::isTablet()) particle->setPositionY(particle->getPositionY() - TABLET_PARTICLE_DROP);
    TableCenter21* self = this;
    setWidgetEvent(spot, [self] { self->tapTable(); });
    endCloseUp();
    return true;
}

// Full opacity stands for "no fade under way": the glass is at 0 before the pour and below 255
// while it fills or empties, so one drink cannot start on top of another. A man below 255 is
// falling or gone.
void TableCenter21::tapTable() {
    if (canMix()) {
        mix();
    } else if (glass->getOpacity() == 255 && man->getOpacity() == 255) {
        action();
    }
}

void TableCenter21::loadLayer() {
    pasta->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FORK));
    glass->setOpacity(ProgressManager::isUsed(ItemIds::EVENING_DRINK) ? 255 : 0);
    man->setOpacity(ProgressManager::isComplete(ConditionIds::CENTRE_MAN_FELL) ? 0 : 255);
}

bool TableCenter21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_DRINK && isFingerOnTarget(spot);
}

void TableCenter21::mix() {
    if (ProgressManager::isUsed(ItemIds::EVENING_DRINK)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_DRINK);
    GameManager::getInstance()->beginIgnoringInteractionEvents(POUR_TIME);
    GameManager::getInstance()->hiddenButtons(POUR_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TEA_SHORT, 1.0f);
    glass->runAction(engine::FadeIn::create(POUR_TIME));
}

void TableCenter21::action() {
    const int n = drinks();
    const float block = n == LAST_DRINK ? LAST_DRINK_BLOCK : DRINK_BLOCK;
    GameManager::getInstance()->beginIgnoringInteractionEvents(block);
    GameManager::getInstance()->hiddenButtons(block);
    drinking->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f),
                                                 engine::FadeOut::create(0.5f)));
    TableCenter21* self = this;
    // The glass takes 0.5 + 1 + 1 = 2.5 s, as long as DRINK_BLOCK, and drunk runs when it is full
    // again.
    glass->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::DelayTime::create(1.0f),
                                              engine::FadeIn::create(1.0f),
                                              engine::CallFunc::create([self] { self->drunk(); })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRINK, 1.0f);
    // Counted at the start of the drink, so drunk sees this one included: the fifth begins with n
    // at 4 and drunk reads 5.
    time = static_cast<float>(n + 1);
}

void TableCenter21::drunk() {
    const int c = drinks();
    if (c >= LAST_DRINK) {
        // The repeating action has to go first, or it would set off new bursts after the system is
        // stopped.
        particle->stopAllActions();
        particle->stopSystem();
        man->runAction(engine::FadeOut::create(1.0f));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
        ProgressManager::getInstance()->complateCondition(ConditionIds::CENTRE_MAN_FELL);
        return;
    }
    // The first drink has no effect. Past this line the count is 2, 3 or 4.
    if (c < 2) return;
    particle->stopAllActions();
    particle->resetSystem();
    engine::ParticleSystemQuad* sparks = particle;
    // The wait between bursts is 3, 2 or 1 s for the second, third and fourth drink; it cannot
    // reach 0, because a count of 5 has returned above.
    particle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(LAST_DRINK - c)),
        engine::CallFunc::create([sparks] { sparks->resetSystem(); }))));
    // The old sway may be stopped halfway, so the man is put back at MAN_Y before the new one;
    // otherwise his place would drift from drink to drink. After the third drink he moves 3 points
    // up and 3 back, 0.1 s each way.
    man->stopAllActions();
    man->setPositionY(MAN_Y);
    const float sway = static_cast<float>(c);
    man->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(SWAY_STEP, engine::Vec2(0, sway)),
                                 engine::MoveBy::create(SWAY_STEP, engine::Vec2(0, -sway)))));
}
