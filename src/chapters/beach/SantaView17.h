#pragma once
// Santa with his bag and sign on the beach front (view 17). The bag is shut by its bar lock
// (SantaBagInput17); once solved it opens by itself the first time and with a tap on later
// visits, and holds the air pump's tip (item 1107). Once the ice pick is used the mermaid sits on
// the chair instead, the bag takes no taps, and the fishing rod's handle (item 1096) lies beside
// it. The sign opens SantaSign17. It takes no item.

#include "framework/LockedCloseUp.h"

class SantaView17 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SantaView17.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SantaView17* create();
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SantaView17();
    ~SantaView17() override;

private:
    engine::ui::Widget* drink = nullptr;
    engine::ui::Widget* fishingRod = nullptr;
    engine::ui::Widget* mermaid = nullptr;
    engine::ui::Widget* mermaidChair = nullptr;
    engine::ui::Widget* rakugaki = nullptr;
    engine::ui::Widget* str = nullptr;
    engine::ui::Widget* sign = nullptr;
};
