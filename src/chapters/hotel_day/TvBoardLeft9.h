#pragma once
// The left cabinet of the TV board by day (view 9): its door is locked by the keyhole alone and
// opens once the key (item 1057) has been turned (2103); behind it lies the book (item 1045).
// Once the book is back on the shelf, the mended books show here too.

#include "chapters/hotel_day/TvBoardCabinet9.h"

class TvBoardLeft9 : public TvBoardCabinet9 {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeft9.csb";

    static TvBoardLeft9* create();

protected:
    TvBoardLeft9();
    bool findBooks() override;
    void drawBooks() override;

private:
    engine::ui::Widget* book = nullptr;
    engine::ui::Widget* bookTouch = nullptr;
};
