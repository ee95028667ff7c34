#pragma once
// The café table of the right wall (view 18): its bell calls the waiter (2117); the first time
// the table is drawn after that he is recorded there (2119) and he and the ice pick in his hand
// fade in 2 s later. While he stands there "table" leads to his hand, otherwise to the bell; once
// he has been called to the bar (2122) he is no longer drawn. The guest sits until the chalk
// (item 1103) is used, then his scissors (item 1110) lie there to be taken.

#include "framework/CloseUpLayer.h"

class Table18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Table18.csb";

    static Table18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Table18() = default;

private:
    engine::ui::Widget* icepick = nullptr;
    engine::ui::Widget* table = nullptr;
    engine::ui::Widget* board = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* scissors = nullptr;
    engine::ui::Widget* waiter = nullptr;
};
