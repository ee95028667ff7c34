#pragma once
// The mended row of books on the TV board by day (view 9): a picture only, the spines in a row of
// colours.

#include "framework/CloseUpLayer.h"

class TvBoardBooks9 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TvBoardBooks9.csb";

    static TvBoardBooks9* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    TvBoardBooks9() = default;
};
