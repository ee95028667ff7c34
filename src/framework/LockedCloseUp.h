#pragma once
// The close-up of a container shut by a lock, the pair of a lock condition and an opened
// condition: its front view's "touch" (the shut container) pushes the lock while the lock
// condition is incomplete and opens the container once it is complete; "open" shows it open and
// "item" is the pick-up inside, shown only in the open container while the item is not got. The
// first time the close-up is drawn after the solve it records the opened condition at once and
// opens by itself after openDelay; every later close-up starts shut and opens with a tap.
// With dropOpenTexture the texture cache forgets the open picture when the close-up goes.

#include <functional>

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "framework/CloseUpLayer.h"

class LockedCloseUp : public CloseUpLayer {
public:
    struct Form {
        const char* layerName;
        ItemManager::ItemType item;
        ProgressManager::ConditionType lockCondition;
        ProgressManager::ConditionType openedCondition;
        float openDelay;
        std::function<ObjectLayer*()> createLock;
        bool dropOpenTexture = false;
        // The sound of the opening; null for the light door.
        const char* openSound = nullptr;
    };

    ~LockedCloseUp() override;

    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    // Shows the open container, its item while not got, with the light door sound.
    virtual void open();

protected:
    explicit LockedCloseUp(Form form) : container(std::move(form)) {}

    // The scene file, the three widgets, the tap and the pick-up; false (logged) when any is missing.
    bool beginContainer();
    // The tap on "touch": the lock while it is unsolved, else the opening.
    virtual void tapContainer();

    Form container;
    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touchWidget = nullptr;
};
