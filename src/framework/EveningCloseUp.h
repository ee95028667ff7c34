#pragma once
// The form every close-up of the bonus stage's views 22 to 32 shares: the story's close-up
// (640 x 736, its scene file's "front" as the only view, drawn from progress, its bars dressed
// under its class's name) with no per-frame work, no item taken unless the class says so, and the
// two containers that recur in those views:
// - a plain container: "touch" (shut) opens at once into "open", where "item" is the pick-up,
//   shown only while the item is not got; every new close-up starts shut;
// - a lock container: the same, but "touch" pushes the lock while its lock condition is
//   incomplete; the first redraw after the solve records the opened condition at once and opens
//   by itself 1 s later; every later close-up starts shut and opens with a tap.
// A class that closes itself calls close(): it pops 1 s later, only while it is still on top.

#include <functional>

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "framework/CloseUpLayer.h"

class EveningCloseUp : public CloseUpLayer {
public:
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    // What a container is made of; a class hands it to bindContainer: a plain container gives
    // its item and sound, a lock container its lock as well.
    struct Container {
        // The pick-up inside; 0 for a container that holds none.
        ItemManager::ItemType item = 0;
        // A lock container: the condition its lock completes (0 for a plain container), the
        // opened condition the first redraw after the solve records, and the lock to push.
        ProgressManager::ConditionType lockCondition = 0;
        ProgressManager::ConditionType openedCondition = 0;
        std::function<ObjectLayer*()> createLock = nullptr;
        const char* openSound = nullptr;
        float openVolume = 1.0f;
        // The pick-up's node.
        const char* itemNode = "item";
        // False for a pick-up that lies in sight whether the lid is open or not: neither the
        // binding nor the opening hides or shows it.
        bool itemInside = true;
    };

    void update(float) override {}
    // A lock container's one-time opening after its solve; nothing for any other close-up.
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    // The container opens: "touch" hidden, "open" shown, the item shown while not got, the sound.
    void open();
    // Pops this close-up after CLOSE_DELAY, only while it is still the top layer.
    void close();

protected:
    EveningCloseUp() = default;

    // After beginCloseUp: looks up "touch", "open" and the item node, binds the tap on "touch"
    // and the pick-up, and hides the pick-up of a closed container. False (logged) when a node
    // is missing.
    bool bindContainer(Container given);
    // The whole init of a container with nothing else of its own.
    bool initContainer(const char* layerName, Container given);
    // The tap on "touch": the lock while it is unsolved, else the opening.
    void tapContainer();
    bool isLockContainer() const { return container.lockCondition != 0; }

    Container container;
    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* itemWidget = nullptr;
};
