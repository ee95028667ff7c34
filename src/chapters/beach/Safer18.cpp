/*
 * Repairs the board in two steps, with the opacity of bond as the state that links them: loadLayer
 * sets it from the recorded condition, glue fades it up, and mix reads it to choose between
 * mending and dropping the piece. canMix only accepts or refuses the held item. Both piece
 * animations set busy, and only the fall clears it, because mending ends by closing.
 */
#include "chapters/beach/Safer18.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Safer18* Safer18::create() { return engine::finishCreate(new Safer18()); }

bool Safer18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {bond, "bond"}, {parts, "parts"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

// The broken piece is accepted with or without glue, since mix picks the outcome; the glue is
// refused once its condition is recorded, so it can't be applied twice.
bool Safer18::canMix() {
    const ItemManager::ItemType held = ItemManager::getInstance()->getCurrentItemType();
    if (held == ItemIds::SURFBOARD_BROKEN) return isFingerOnTarget(touchWidget);
    if (held == ItemIds::BEACH_BOND)
        return isFingerOnTarget(touchWidget) && !ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED);
    return false;
}

void Safer18::mix() {
    if (busy) return;
    const ItemManager::ItemType held = ItemManager::getInstance()->getCurrentItemType();
    if (held == ItemIds::BEACH_BOND) {
        glue();
    } else if (held == ItemIds::SURFBOARD_BROKEN) {
        if (bond->getOpacity() == 255) {
            fitPiece();
        } else {
            dropPiece();
        }
    }
}

static void blockFor(float seconds) {
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(seconds);
    game->hiddenButtons(seconds);
}

void Safer18::glue() {
    bond->runAction(engine::FadeTo::create(GLUE_FADE, 255));
    // The glue leaves the bar at its last use: the heel and the rod are its other two.
    if (ProgressManager::isGot(ItemIds::HEEL) && ProgressManager::isGot(ItemIds::BEACH_FISHING_ROD))
        ItemManager::getInstance()->removeItem(ItemIds::BEACH_BOND);
    // Recorded before the fade has ended, so a reload finds the board glued.
    ProgressManager::getInstance()->complateCondition(ConditionIds::SURFBOARD_GLUED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    blockFor(GLUE_BLOCK);
}

// The close comes after 2 s (1 s fade, 1 s wait), and the 5 s block goes on over the leaving.
void Safer18::fitPiece() {
    busy = true;
    ItemManager::getInstance()->removeItem(ItemIds::SURFBOARD_BROKEN);
    Safer18* self = this;
    parts->runAction(engine::Sequence::create(engine::FadeIn::create(STEP), engine::DelayTime::create(STEP),
                                              engine::CallFunc::create([self] { self->close(); })));
    blockFor(MEND_BLOCK);
}

void Safer18::dropPiece() {
    busy = true;
    blockFor(FALL_BLOCK);
    // Runs beside the next sequence: the piece shows by 0.5 s, falls and tilts from 1 s to 2 s,
    // and is gone at 2.5 s, when the block ends.
    parts->runAction(engine::Sequence::create(engine::DelayTime::create(STEP),
                                              engine::MoveBy::create(STEP, engine::Vec2(0, -FALL_DROP))));
    Safer18* self = this;
    parts->runAction(engine::Sequence::create(
        engine::FadeIn::create(FALL_FADE), engine::DelayTime::create(FALL_FADE),
        engine::RotateTo::create(STEP, FALL_ANGLE), engine::FadeOut::create(FALL_FADE), engine::CallFunc::create([self] {
            // Put back while invisible; without this the relative move would start the next fall
            // 100 lower.
            self->parts->setRotation(0.0f);
            self->parts->setPositionY(PIECE_Y);
            self->busy = false;
        })));
}

void Safer18::close() { closeUnderFade(0.0f); }

void Safer18::loadLayer() { bond->setOpacity(ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED) ? 255 : 0); }
