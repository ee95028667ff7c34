#pragma once
// A single drawer of the evening hotel seen close: the picture "open" is the drawer, pulled out
// by scaling it to the class's open scale (nothing else records it, so every new close-up starts
// with it in), and "touch" works it; a tap elsewhere on the view while it is out pushes it back.
// The drawer's child "item" is its pick-up, takeable only while the drawer is out. A drawer shut
// by a lock pushes the lock from "touch" until its opened condition is recorded, which the first
// drawing after the solve does before it pulls the drawer out by itself.

#include <functional>

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Vector.h"
#include "framework/EveningCloseUp.h"

class DrawerCloseUp : public EveningCloseUp {
public:
    static constexpr float CLOSED_SCALE = 1.0f;
    static constexpr float MOVE_TIME = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;
    static constexpr float CLOSE_VOLUME = 1.0f;
    // How long after the opened condition is recorded a solved drawer pulls itself out.
    static constexpr float SOLVED_OPEN_DELAY = 0.9f;

    struct Form {
        const char* layerName;
        // The name the bands are dressed under (a day-hotel twin's).
        const char* barName;
        float openScale;
        // The pick-up inside; 0 for an empty drawer.
        ItemManager::ItemType item = 0;
        // A locked drawer: the lock's condition, the opened condition and the lock; 0 for none.
        ProgressManager::ConditionType lockCondition = 0;
        ProgressManager::ConditionType openedCondition = 0;
        std::function<ObjectLayer*()> createLock = nullptr;
    };

    bool init() override;
    void loadLayer() override;

    // True while no drawer stands out.
    bool canOpen() const;
    // Pulls the drawer out; its pick-up shows, and becomes takeable once out, while not got.
    void open(engine::ui::Widget* drawer);
    // Pushes the drawer in; the pick-up is no longer takeable.
    void closeAll();
    // Binds the button's tap: in when out, else the lock while locked, else out.
    void setupButton(engine::ui::Widget* button);

    engine::ui::Widget* getDrawer() const { return drawers.empty() ? nullptr : drawers.at(0); }
    engine::ui::Widget* getItemImage() const { return itemImage; }

protected:
    explicit DrawerCloseUp(Form form) : drawer(std::move(form)) {}

    void tapButton();
    bool isLocked() const { return drawer.lockCondition != 0; }
    bool itemLeft() const { return itemImage && !ProgressManager::isGot(drawer.item); }

    Form drawer;
    engine::Vector<engine::ui::Widget*> drawers;
    engine::ui::Widget* button = nullptr;
    engine::ui::Widget* itemImage = nullptr;
};
