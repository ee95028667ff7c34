#pragma once
// The gap in the books of the TV board by day (view 9): the book from behind the left door (item
// 1045) goes back into it under a black fade, and the mended row is shown in its place.

#include "framework/CloseUpLayer.h"

class TvBoardBooksBroken9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardBooksBroken9.csb";
    static constexpr float MIX_BLOCK = 3.0f;
    static constexpr float BOOKS_DELAY = 0.1f;

    static TvBoardBooksBroken9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // Swaps itself for the mended books, while it is on top.
    void close();

protected:
    TvBoardBooksBroken9() = default;

private:
    engine::ui::Widget* touchWidget = nullptr;
};
