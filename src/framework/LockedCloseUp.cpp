/*
 * Both ways to open the container, a tap and the first redraw after the solve, read the progress
 * conditions afresh and end in open. beginContainer must succeed first, because it fills the three
 * widget pointers that open uses without a test.
 */
#include "framework/LockedCloseUp.h"

#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

LockedCloseUp::~LockedCloseUp() {
    if (container.dropOpenTexture) LayerDress::forgetTexture(openWidget);
}

bool LockedCloseUp::init() {
    if (!beginContainer()) return false;
    endCloseUp();
    return true;
}

bool LockedCloseUp::beginContainer() {
    if (!beginCloseUp(container.layerName)) return false;
    if (!requireWidgets({{item, "item"}, {openWidget, "open"}, {touchWidget, "touch"}})) return false;
    LockedCloseUp* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapContainer(); });
    // setItemEvent makes the widget visible whenever the item is not got, so the hiding has to
    // follow it; in the other order the item would show over the shut container.
    setItemEvent(container.item, item);
    // Never visible while the container is shut.
    item->setVisible(false);
    return true;
}

void LockedCloseUp::tapContainer() {
    if (!ProgressManager::isComplete(container.lockCondition)) {
        showNextLayer(container.createLock());
    } else {
        open();
    }
}

void LockedCloseUp::open() {
    touchWidget->setVisible(false);
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(container.item));
    const char* sound = container.openSound ? container.openSound : SoundManager::fileName::DOOR_OPEN_LIGHT;
    SoundManager::getInstance()->soundEffect(sound, 1.0f);
}

void LockedCloseUp::loadLayer() {
    // With the lock solved and the opening not yet recorded this runs once; on later draws the
    // second test fails and the container waits for a tap.
    if (ProgressManager::isComplete(container.lockCondition) && !ProgressManager::isComplete(container.openedCondition)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(container.openedCondition);
        LockedCloseUp* self = this;
        after(container.openDelay, [self] { self->open(); });
    }
}
