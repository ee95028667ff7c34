#pragma once
// The TV board of the hotel room by day (view 9): three cabinets, left, centre and right, each
// opening its own close-up, and a shelf of books drawn broken until the book from behind the left
// door (item 1045) is put back.

#include "framework/CloseUpLayer.h"

class TvBoard9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoard9.csb";
    static constexpr float TABLET_SCALE = 0.8f;
    static constexpr float TABLET_DROP = 20.0f;
    static constexpr float PHONE_SCALE = 1.08f;
    static constexpr float PHONE_DROP = 50.0f;
    static constexpr float PHONE_TOP_BAR_SCALE_Y = 1.5f;

    static TvBoard9* create();
    ~TvBoard9() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TvBoard9() = default;

private:
    engine::ui::Widget* broken = nullptr;
    engine::ui::Widget* bookSort = nullptr;
    engine::ui::Widget* white = nullptr;
    engine::ui::Widget* rightSide = nullptr;
    engine::ui::Widget* leftSide = nullptr;
};
