/*
 * Counts presses on the figure, each with a sound and a burst of particles at the finger, and
 * finishes the massage at the last one. The final press records the result before closing, so the
 * room below can read it when it redraws.
 */
#include "chapters/evening_hotel/MassageBack26.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "engine/core/ParticleSystemQuad.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

MassageBack26* MassageBack26::create() { return engine::finishCreate(new MassageBack26()); }

bool MassageBack26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    if (!requireNodes(sceneRoot, LAYER_NAME, {{particle, "particle"}})) return false;
    particle->stopSystem();
    MassageBack26* self = this;
    setWidgetEvent(touch, [self] { self->press(); });
    endCloseUp();
    return true;
}

void MassageBack26::press() {
    // Done: a press that slips in before the block is up counts no more.
    if (count >= PRESSES) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, PRESS_VOLUME);
    engine::Node* parent = particle->getParent();
    const engine::Vec2& point = GameManager::getInstance()->touchPoint;
    // The touch point is converted to the space of the particle's parent, as positions are
    // relative to it.
    particle->setPosition(parent ? parent->convertToNodeSpace(point) : point);
    particle->resetSystem();
    // With ten presses, the ninth makes the count 9 and returns; the tenth makes it 10 and goes
    // on.
    if (++count < PRESSES) return;
    ProgressManager::getInstance()->complateCondition(ConditionIds::MASSAGE_DONE);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    close();
}

void MassageBack26::close() { closeUnderFade(CLOSE_WAIT); }
