/*
 * Runs a chest whose drawers slide by scaling. beginChest collects buttons, drawers and held items
 * from the front view; a tap then goes through tapDrawer, which closes everything, pushes the lock
 * or opens one drawer. The drawers' scale is the state that canOpen reads, and takeable decides
 * from drawer and progress whether an item shows and takes touches. loadLayer needs the drawers
 * already collected, so endCloseUp comes after beginChest.
 */
#include "framework/DrawerChest.h"

#include <string>

#include "data/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool DrawerChest::init() {
    if (!beginChest()) return false;
    endCloseUp();
    return true;
}

bool DrawerChest::beginChest() {
    if (!beginCloseUp(chest.layerName)) return false;
    for (int k = 1; k <= DRAWERS; ++k) {
        const std::string number = Vesk::Common::to_string(k);
        engine::ui::Widget* button = frontWidget("touch" + number);
        engine::ui::Widget* drawer = frontWidget("open" + number);
        if (!button || !drawer) return false;
        setupButton(button);
        // Pushed in number order, so drawer k sits at index k - 1, which getDrawer relies on.
        drawers.pushBack(drawer);
    }
    std::vector<Holding> holdings;
    if (chest.item != 0) holdings.push_back({chest.itemDrawer, chest.item});
    holdings.insert(holdings.end(), chest.holdings.begin(), chest.holdings.end());
    for (const Holding& h : holdings) {
        engine::ui::Widget* holder = getDrawer(h.drawer);
        // A holding whose drawer number is outside 1 to 3 has no holder, and init fails as it does
        // for a missing "item".
        engine::ui::Widget* widget = holder ? findNode<engine::ui::Widget>(holder, "item", layerFile) : nullptr;
        if (!widget) return false;
        if (h.bonus)
            setBonusGameItem(h.item, widget);
        else
            setItemEvent(h.item, widget);
        held.push_back({h, widget});
    }
    if (chest.createTouch) {
        touchSpot = frontWidget("touch");
        if (!touchSpot) return false;
        setNextLayerEvent(touchSpot, chest.createTouch);
    }
    DrawerChest* self = this;
    front()->setTouchEnabled(true);
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    return true;
}

engine::ui::Widget* DrawerChest::getDrawer(int number) const {
    if (number < 1 || number > static_cast<int>(drawers.size())) return nullptr;
    return drawers.at(static_cast<size_t>(number - 1));
}

void DrawerChest::setupButton(engine::ui::Widget* button) {
    buttons.pushBack(button);
    DrawerChest* self = this;
    setWidgetEvent(button, [self, button] { self->tapDrawer(button); });
}

void DrawerChest::tapDrawer(engine::ui::Widget* button) {
    const std::string name = button->getName();
    // Only the last character counts: "touch2" gives '2' - '0' = 2 and so drawers.at(1); a 0, a
    // letter or an empty name ends in the log.
    const char last = name.empty() ? '\0' : name.back();
    engine::ui::Widget* drawer = (last >= '1' && last <= '9') ? getDrawer(last - '0') : nullptr;
    if (!drawer) {
        engine::log("%s: a tap on \"%s\", which names no drawer of %zu; ignored", layerFile.c_str(), name.c_str(),
                    drawers.size());
        return;
    }
    // Tested first, so while a drawer stands out even a tap on the locked one only closes and does
    // not push the lock.
    if (!canOpen()) {
        closeAll();
    } else if (chest.lockedDrawer == last - '0' && !ProgressManager::isComplete(chest.openedCondition)) {
        showNextLayer(chest.createLock ? chest.createLock() : nullptr);
    } else {
        open(drawer);
    }
}

engine::ui::Widget* DrawerChest::getPickUp(ItemManager::ItemType item) const {
    for (const Held& h : held)
        if (item == 0 || h.holding.item == item) return h.widget;
    return nullptr;
}

bool DrawerChest::takeable(const Held& h, const engine::ui::Widget* drawer) const {
    return drawer == getDrawer(h.holding.drawer) && !ProgressManager::isGot(h.holding.item);
}

void DrawerChest::open(engine::ui::Widget* drawer) {
    if (!drawer) return;
    // Visibility is settled before the slide starts, so the item moves out with its drawer; touch
    // follows only at the end of the slide.
    for (const Held& h : held) h.widget->setVisible(takeable(h, drawer));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_TIME);
    DrawerChest* self = this;
    drawer->runAction(engine::Sequence::create(
        engine::ScaleTo::create(SLIDE_TIME, chest.openScale), engine::CallFunc::create([self, drawer] {
            for (const Held& h : self->held) h.widget->setTouchEnabled(self->takeable(h, drawer));
        })));
}

void DrawerChest::closeAll() {
    for (engine::ui::Widget* drawer : drawers) {
        // A slide still under way must not make the pick-up takeable when it ends.
        drawer->stopAllActions();
        drawer->runAction(engine::ScaleTo::create(SLIDE_TIME, chest.closedScale));
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    // The items stay visible and slide in with their drawers; the next open decides afresh which
    // of them show.
    for (const Held& h : held) h.widget->setTouchEnabled(false);
}

bool DrawerChest::canOpen() const {
    for (engine::ui::Widget* drawer : drawers)
        if (drawer->getScale() == chest.openScale) return false;
    return true;
}

void DrawerChest::loadLayer() {
    if (chest.lockedDrawer == 0) return;
    if (ProgressManager::isComplete(chest.lockCondition) && !ProgressManager::isComplete(chest.openedCondition)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(chest.openedCondition);
        DrawerChest* self = this;
        // getDrawer runs only when the wait ends; a lockedDrawer outside the range gives null, on
        // which open does nothing.
        after(chest.openDelay, [self] { self->open(self->getDrawer(self->chest.lockedDrawer)); });
    }
}
