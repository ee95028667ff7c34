#pragma once
// The parasol corner of the beach front (view 17): a chair, a parasol with a float ring, a small
// table and a menu board. It opens the board, the ring while it is on the parasol, and through the
// table the close-up that the corner's state calls for. It takes no item.

#include "framework/CloseUpLayer.h"

class Chair17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Chair17.csb";

    static Chair17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Chair17() = default;
    ~Chair17() override;

private:
    // The table's close-up, chosen by what the corner shows at the moment of the tap.
    ObjectLayer* tableLayer() const;

    engine::ui::Widget* parasol = nullptr;
    engine::ui::Widget* table = nullptr;
    engine::ui::Widget* openParasol = nullptr;
    engine::ui::Widget* glassEmpty = nullptr;
    engine::ui::Widget* mermaid = nullptr;
    engine::ui::Widget* cheers = nullptr;
    engine::ui::Widget* rakugaki = nullptr;
    engine::ui::Widget* str = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* police = nullptr;
    engine::ui::Widget* board = nullptr;
};
