#pragma once
// A cabinet close-up whose single door is drawn open by enlarging it and shut by shrinking it
// back: a tap on "touch" opens or shuts it, a tap anywhere else on the view shuts an open door.
// The door state lives only in the door's scale, so each new close-up starts shut.

#include <vector>

#include "framework/CloseUpLayer.h"

class CabinetDoorCloseUp : public CloseUpLayer {
public:
    static constexpr float OPEN_SCALE = 1.1085f;
    static constexpr float CLOSED_SCALE = 1.0f;
    static constexpr float DOOR_TIME = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;

    // Adds the spot to the button list and binds its tap: shut an open door, else open the first.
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
    // Before the door starts to open, after it has opened, after it has started to shut.
    virtual void beforeOpen() {}
    virtual void afterOpen() {}
    virtual void afterClose() {}

    float openScale = OPEN_SCALE;
    float closedScale = CLOSED_SCALE;
    std::vector<engine::ui::Widget*> doorList;
    std::vector<engine::ui::Widget*> buttonList;
};
