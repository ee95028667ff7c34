#pragma once
// The elephant of the evening beach's left view (view 31), the hub of the view: the knife (item
// 1150) cuts the net off it (2243), which uncovers the artist's foot; from here the nose, the
// palette, the foot and the finished art open. Once the broken brush and the paints are both
// used, its redraw gives the new brush (item 1147).

#include "framework/EveningCloseUp.h"

class Elephant31 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Elephant31.csb";
    static constexpr float BLOCK = 3.0f;
    static constexpr float NET_GONE = 1.5f;
    static constexpr float ACTION_STEP = 1.0f;
    static constexpr float BRUSH_BLOCK = 0.2f;

    static Elephant31* create();
    bool init() override;
    void loadLayer() override;
    bool canMix() override;
    void mix() override;

    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* net = nullptr;
    engine::ui::Widget* art = nullptr;
    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* brush = nullptr;
    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* paper_empty = nullptr;
    engine::ui::Widget* elephant = nullptr;
    engine::ui::Widget* artist = nullptr;
    engine::ui::Widget* foot = nullptr;

protected:
    Elephant31() = default;
    // The new brush once both of its steps are done; with a full bar, the warning and a retry at
    // the next redraw.
    void giveNewBrush();

    bool cutting = false;
};
