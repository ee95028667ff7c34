#pragma once
// A cabinet of the TV board by day (view 9): a CabinetDoorCloseUp whose one door is locked until
// its opened condition. A tap on the locked door opens its lock's close-up; the first drawing
// after the lock has been undone records the opened condition and swings the door open 0.9 s
// later. An open door stands at scale 1.12 and shows the item inside until it is taken; a tap on
// the door or anywhere on the view shuts it again, and a tap on the shut door opens it. The
// three cabinets differ in their numbers and in the books they show.

#include <functional>
#include <utility>

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "framework/CabinetDoorCloseUp.h"

class TvBoardCabinet9 : public CabinetDoorCloseUp {
public:
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float OPEN_SCALE = 1.12f;

    struct Form {
        const char* layerName;
        // The pick-up behind the door.
        ItemManager::ItemType item;
        // Whether the lock is undone, and the condition the first drawing after it records.
        std::function<bool()> unlocked;
        ProgressManager::ConditionType openedCondition;
        // What a tap on the locked door pushes.
        std::function<ObjectLayer*()> createLock;
    };

    void update(float) override {}
    bool init() override;
    void loadLayer() override;

protected:
    explicit TvBoardCabinet9(Form form) : cabinet(std::move(form)) { openScale = OPEN_SCALE; }

    // The cabinet's own books: looked up (false, logged, when one is missing) and drawn.
    virtual bool findBooks() = 0;
    virtual void drawBooks() = 0;
    static bool bookUsed() { return ProgressManager::isUsed(ItemIds::BOOK); }
    // A shut door pushes its lock until the opened condition is complete.
    void tapDoor() override;

    Form cabinet;
};
