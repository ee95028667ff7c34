#include "framework/EveningCloseUp.h"

#include "framework/SoundManager.h"

bool EveningCloseUp::bindContainer(Container given) {
    container = std::move(given);
    if (!requireWidgets({{touchWidget, "touch"}, {openWidget, "open"}})) return false;
    if (container.item != 0) {
        if (!requireWidgets({{itemWidget, container.itemNode}})) return false;
        setItemEvent(container.item, itemWidget);
        if (container.itemInside) itemWidget->setVisible(false);
    }
    EveningCloseUp* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapContainer(); });
    return true;
}

bool EveningCloseUp::initContainer(const char* layerName, Container given) {
    if (!beginCloseUp(layerName) || !bindContainer(std::move(given))) return false;
    endCloseUp();
    return true;
}

void EveningCloseUp::tapContainer() {
    if (isLockContainer() && !ProgressManager::isComplete(container.lockCondition)) {
        if (container.createLock) showNextLayer(container.createLock());
        return;
    }
    open();
}

void EveningCloseUp::open() {
    if (!touchWidget || !openWidget) return;
    touchWidget->setVisible(false);
    openWidget->setVisible(true);
    if (itemWidget && container.itemInside) itemWidget->setVisible(!ProgressManager::isGot(container.item));
    if (container.openSound) SoundManager::getInstance()->soundEffect(container.openSound, container.openVolume);
}

void EveningCloseUp::loadLayer() {
    if (!isLockContainer()) return;
    if (!ProgressManager::isComplete(container.lockCondition) || ProgressManager::isComplete(container.openedCondition))
        return;
    // Recorded before the wait: back pressed meanwhile leaves the next close-up shut, not locked.
    ProgressManager::getInstance()->complateCondition(container.openedCondition);
    EveningCloseUp* self = this;
    after(OPEN_DELAY, [self] { self->open(); });
}

void EveningCloseUp::close() { closeAfter(CLOSE_DELAY); }
