/*
 * Runs the mirror puzzle as a per-frame drag. The touch handlers only store a point; update
 * combines it with the selected item to move a shard, hide its slot in the bar and detect a snap.
 * A snap stops update until place, called after a delay, uses up the item, resumes update and
 * checks for the finished mirror. Constructor and destructor bracket the memo switch, and the
 * destructor also restores the item bar.
 */
#include "chapters/hotel_day/WashbasinGlass12.h"

#include <cmath>

#include "data/ConditionIds.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "ui/ItemListLayer.h"

namespace {
// After LIFT is taken off, this gives y = -200, well under BAND_BOTTOM (150), so a parked point
// can never count as a drag.
const engine::Vec2 PARKED(0.0f, -100.0f);
}  // namespace

WashbasinGlass12* WashbasinGlass12::create() { return engine::finishCreate(new WashbasinGlass12()); }

WashbasinGlass12::WashbasinGlass12() {
    for (int k = 0; k < GLASS_COUNT; ++k)
        targetPoints[k] = engine::Vec2(static_cast<float>(TARGETS[k][0]), static_cast<float>(TARGETS[k][1]));
    MemoManager::getInstance()->memoEnabled = false;
}

WashbasinGlass12::~WashbasinGlass12() {
    MemoManager::getInstance()->memoEnabled = true;
    auto* items = ItemManager::getInstance();
    // Closing in the middle of a drag leaves the shard's slot hidden, so shards that are held but
    // not yet used are shown again.
    for (int item : GLASSES)
        if (ProgressManager::isGot(item) && !ProgressManager::isUsed(item)) items->setVisible(item, true);
    unscheduleUpdate();
    if (ItemListLayer* bar = items->getItemListLayer()) bar->resetItemPositions();
}

bool WashbasinGlass12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    for (int k = 0; k < GLASS_COUNT; ++k) {
        objs[k] = frontWidget("obj_" + std::to_string(k + 1));
        if (!objs[k]) return false;
    }
    endCloseUp();
    // Started only once each shard's widget is found, because update uses objs without a null
    // check.
    scheduleUpdate();
    return true;
}

void WashbasinGlass12::loadLayer() {
    for (int k = 0; k < GLASS_COUNT; ++k) objs[k]->setVisible(ProgressManager::isUsed(GLASSES[k]));
}

void WashbasinGlass12::touch(const engine::Vec2& point) { touchPoint = point; }

void WashbasinGlass12::touchMoved(const engine::Vec2& point) { touchPoint = point; }

void WashbasinGlass12::touchEnded(const engine::Vec2&) { touchPoint = PARKED; }

void WashbasinGlass12::touchCanceled(const engine::Vec2&) { touchPoint = PARKED; }

// Gives -1 for an item that is no shard, which keeps update from dragging it or touching its slot.
int WashbasinGlass12::glassIndex(int item) {
    for (int k = 0; k < GLASS_COUNT; ++k)
        if (GLASSES[k] == item) return k;
    return -1;
}

void WashbasinGlass12::update(float) {
    // The front view's origin lies 200 up and the glass hangs 100 above the finger, so the net
    // shift is -100: a touch at y = 700 is 500 in the front view, and the glass is drawn at 600.
    const engine::Vec2 p(touchPoint.x, touchPoint.y - LIFT);
    auto* items = ItemManager::getInstance();
    const int item = items->getCurrentItemType();
    const int index = glassIndex(item);
    // Both limits are exclusive and apply to the shifted point, so the finger itself must be
    // between y = 250 and y = 850.
    dragging = index >= 0 && p.y > BAND_BOTTOM && p.y < BAND_TOP && !MemoManager::getInstance()->memoOpen;
    if (dragging) {
        draggedGlass = objs[index];
        const engine::Vec2& target = targetPoints[index];
        // Each axis is tested alone, so the catch area is a square. For glass 0 at (230, 520), a
        // touch at (250, 600) gives p = (250, 500), 20 off on both axes, and snaps.
        if (std::fabs(p.x - target.x) < SNAP_DISTANCE && std::fabs(p.y - target.y) < SNAP_DISTANCE) {
            items->setVisible(item, false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUZZLE, 1.0f);
            // Shown even when the finger came straight down onto the gap.
            draggedGlass->setVisible(true);
            draggedGlass->setPosition(target);
            // Cleared so that the block below, now and in later frames, neither moves nor hides
            // the glass that has just been placed.
            draggedGlass = nullptr;
            // With update stopped, no frame during the wait can put the slot back in the bar
            // before place removes the item.
            unscheduleUpdate();
            GameManager::getInstance()->beginIgnoringInteractionEvents(SNAP_WAIT);
            WashbasinGlass12* self = this;
            after(SNAP_WAIT, [self, index] { self->place(index); });
        }
    }
    // Also runs when the drag has just ended: dragging is then false, which hides the glass.
    if (draggedGlass) {
        draggedGlass->setVisible(dragging);
        draggedGlass->setPosition(p);
    }
    if (index >= 0) items->setVisible(item, !dragging);
}

void WashbasinGlass12::place(int index) {
    // Must come before the loop, which finds all three used only if this shard is already counted.
    ItemManager::getInstance()->removeItem(GLASSES[index]);
    scheduleUpdate();
    for (int item : GLASSES)
        if (!ProgressManager::isUsed(item)) return;
    ProgressManager::getInstance()->complateCondition(ConditionIds::GLASSES_PLACED);
}
