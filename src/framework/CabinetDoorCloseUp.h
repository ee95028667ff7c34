#pragma once
// A cabinet close-up whose single door is drawn open by enlarging it and shut by shrinking it
// back: a tap on "touch" opens or shuts it, a tap anywhere else on the view shuts an open door.
// The door state lives only in the door's scale, so each new close-up starts shut. A cabinet
// that holds a pick-up behind its door ("item", a child of the door) shows it from the opening
// while it is not got and lets it be taken only while the door stands open; a shut door
// disables it and leaves it in place.

#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "framework/CloseUpLayer.h"

class CabinetDoorCloseUp : public CloseUpLayer {
public:
    static constexpr float OPEN_SCALE = 1.1085f;
    static constexpr float CLOSED_SCALE = 1.0f;
    static constexpr float DOOR_TIME = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;

    // Adds the spot to the button list and binds its tap (tapDoor).
    void setupButton(engine::ui::Widget* button);
    void open(engine::ui::Widget* door);
    // Shuts the first door.
    void closeAll();
    // True when no door stands at exactly the open scale.
    bool canOpen() const;

    const std::vector<engine::ui::Widget*>& getDoorList() const { return doorList; }

protected:
    CabinetDoorCloseUp() = default;
    ~CabinetDoorCloseUp() override;

    // The layer and its scene file, "touch" bound and "open" as the door; false (logged) when
    // either is missing.
    bool beginCabinet(const std::string& layerName);
    // After beginCabinet: the first door's child "item" is the pick-up of the item, shut in
    // (not taken) until the door opens; false (logged) when it is missing.
    bool holdItem(ItemManager::ItemType item);
    // A tap on a door spot: shuts an open door, else opens the first.
    virtual void tapDoor();

    float openScale = OPEN_SCALE;
    float closedScale = CLOSED_SCALE;
    std::vector<engine::ui::Widget*> doorList;
    std::vector<engine::ui::Widget*> buttonList;
    // The pick-up behind the door; none unless holdItem found it.
    ItemManager::ItemType heldItem = 0;
    engine::ui::Widget* itemWidget = nullptr;
    // The picture whose texture goes with the close-up: the first door's, unless the cabinet
    // names another.
    engine::ui::Widget* droppedPicture = nullptr;
};
