#pragma once
// A cabinet of the TV board by day (view 9): one door, locked until its opened condition. A tap
// on the locked door opens its lock's close-up; the first drawing after the lock has been undone
// records the opened condition and swings the door open 0.9 s later. An open door stands at
// scale 1.12 and shows the item inside until it is taken; a tap on the door or anywhere on the
// view shuts it again, and a tap on the shut door opens it. The three cabinets differ in their
// numbers and in the books they show.

#include <functional>
#include <vector>

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "framework/CloseUpLayer.h"

class TvBoardCabinet9 : public CloseUpLayer {
public:
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float DOOR_TIME = 0.2f;
    static constexpr float DRAWER_VOLUME = 0.4f;

    struct Spec {
        const char* layerName;
        ProgressManager::ConditionType openedCondition;
        std::function<bool()> unlocked;
        std::function<ObjectLayer*()> createLock;
        ItemManager::ItemType item;
    };

    ~TvBoardCabinet9() override;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    // Binds the door tap to the widget.
    void setupButton(engine::ui::Widget* widget);
    // Swings the door open and lets the item inside be taken once it stands open.
    void open(engine::ui::Widget* door);
    // Shuts the first door.
    void closeAll();
    // True while no door stands open.
    bool canOpen() const;

    const float openScale = 1.12f;
    const float closedScale = 1.0f;
    engine::ui::Widget* itemWidget = nullptr;
    std::vector<engine::ui::Widget*> doorList;
    std::vector<engine::ui::Widget*> buttonList;

protected:
    explicit TvBoardCabinet9(Spec spec) : cabinet(std::move(spec)) {}

    // The cabinet's own books: looked up (false, logged, when one is missing) and drawn.
    virtual bool findBooks() = 0;
    virtual void drawBooks() = 0;
    static bool bookUsed() { return ProgressManager::isUsed(BOOK); }

    static constexpr int BOOK = 1045;
    Spec cabinet;

private:
    void tapDoor();
};
