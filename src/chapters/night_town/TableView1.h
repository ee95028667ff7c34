#pragma once
// The restaurant close-up of view 1: the centre table with its bell, the far table, the side
// tables, the counter and the waiter, who stands where the last call bell sent him.

#include <string>

#include "framework/CloseUpLayer.h"

class TableView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableView1.csb";
    // "Center", "Over" or "Counter": where the waiter stands; the view-1 bells move him, a new
    // game puts him "Over". Kept in memory only.
    static std::string WaiterPosition;
    static constexpr const char* CENTER = "Center";
    static constexpr const char* OVER = "Over";
    static constexpr const char* COUNTER = "Counter";

    static TableView1* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TableView1() = default;

private:
    engine::ui::Widget* womanRight = nullptr;
    engine::ui::Widget* manCenter = nullptr;
    engine::ui::Widget* chicken = nullptr;
    engine::ui::Widget* waiterCenter = nullptr;
    engine::ui::Widget* waiterOver = nullptr;
    engine::ui::Widget* manOver = nullptr;
    engine::ui::Widget* leftWoman = nullptr;
    engine::ui::Widget* shaker = nullptr;
    engine::ui::Widget* womanOver = nullptr;
    engine::ui::Widget* scope = nullptr;
    engine::ui::Widget* stick = nullptr;
    engine::ui::Widget* juice = nullptr;
    engine::ui::Widget* cheersLeft = nullptr;
    engine::ui::Widget* cheersRight = nullptr;
    engine::ui::Widget* bottleTable = nullptr;
    engine::ui::Widget* bottleWaiter = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* over = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* table = nullptr;
};
