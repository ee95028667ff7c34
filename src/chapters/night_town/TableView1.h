#pragma once
// The restaurant table close-up of view 1.
// So far an empty close-up that the room pushes and the back button leaves.

#include <string>

#include "framework/CloseUpLayer.h"

class TableView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableView1.csb";
    // "Center", "Over" or "Counter": where the waiter stands; the view-1 bells move him, a new
    // game puts him "Over". Kept in memory only.
    static std::string WaiterPosition;

    static TableView1* create();
    bool init() override;

protected:
    TableView1() = default;
};
