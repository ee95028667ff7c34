#pragma once
// A chest of drawers in a close-up: the pictures "open1".."openN" are its drawers and the
// widgets "touch1".."touchN" work them, the button's last digit naming its drawer. A drawer stands
// out when it is scaled to its open scale (nothing else records it, so a new close-up starts shut);
// at most one stands out, for any drawer tap or a tap on the chest's background while one does
// only slides them all in. The child "item" of a drawer is a pick-up (or a bonus collectible),
// shown and takeable only while that drawer stands out. The spot "touch", where the chest has one,
// pushes another close-up. A chest may keep one drawer shut
// by a lock: its button pushes the lock until the opened condition is recorded, which the first
// drawing after the solve does before it slides that drawer out by itself.

#include <functional>
#include <vector>

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Vector.h"
#include "framework/CloseUpLayer.h"

class DrawerChest : public CloseUpLayer {
public:
    static constexpr float OPEN_SCALE = 1.12f;
    static constexpr float CLOSED_SCALE = 1.0f;
    static constexpr float SLIDE_TIME = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;
    static constexpr int DRAWERS = 3;

    // What one drawer holds in its child "item": a pick-up, or a bonus collectible (its id is
    // its location).
    struct Holding {
        int drawer;
        ItemManager::ItemType item;
        bool bonus = false;
    };

    struct Form {
        const char* layerName;
        // The pick-up and the drawer (1..DRAWERS) that holds it; 0 for a chest that lists its
        // holdings below instead.
        ItemManager::ItemType item;
        int itemDrawer;
        // What "touch" pushes; null for a chest without that spot.
        std::function<ObjectLayer*()> createTouch = nullptr;
        // The drawer shut by a lock (0: none), the lock's two conditions, the lock and how long
        // after the opened condition the drawer slides out.
        int lockedDrawer = 0;
        ProgressManager::ConditionType lockCondition = 0;
        ProgressManager::ConditionType openedCondition = 0;
        std::function<ObjectLayer*()> createLock = nullptr;
        float openDelay = 0.0f;
        float openScale = OPEN_SCALE;
        float closedScale = CLOSED_SCALE;
        // Further holdings of other drawers.
        std::vector<Holding> holdings = {};
    };

    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // Adds the button to the drawer buttons and binds its tap.
    void setupButton(engine::ui::Widget* button);
    // Slides the drawer out; a pick-up shows and becomes takeable only in its own drawer.
    void open(engine::ui::Widget* drawer);
    // Slides every drawer in; no pick-up is takeable any more, none is hidden.
    void closeAll();
    // True while no drawer stands out.
    bool canOpen() const;

    engine::ui::Widget* getDrawer(int number) const;
    // The pick-up of `item`; the first one when no item is given.
    engine::ui::Widget* getPickUp(ItemManager::ItemType item = 0) const;

protected:
    explicit DrawerChest(Form form) : chest(std::move(form)) {}

    // The scene file, the drawers, their buttons, the pick-up and the two taps; false (logged)
    // when any is missing. The subclass then looks up its own widgets and calls endCloseUp.
    bool beginChest();
    void tapDrawer(engine::ui::Widget* button);
    struct Held {
        Holding holding;
        engine::ui::Widget* widget;
    };
    bool takeable(const Held& held, const engine::ui::Widget* drawer) const;

    Form chest;
    engine::Vector<engine::ui::Widget*> drawers;
    engine::Vector<engine::ui::Widget*> buttons;
    engine::ui::Widget* touchSpot = nullptr;
    std::vector<Held> held;
};
