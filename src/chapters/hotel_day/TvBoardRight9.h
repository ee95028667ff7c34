#pragma once
// The right cabinet of the TV board by day (view 9): locked by the three-key sequence lock
// (2036), opened through 2037; behind its door lies the hammer (item 1050). Its broken books
// show until the book (item 1045) is put back.

#include "chapters/hotel_day/TvBoardCabinet9.h"

class TvBoardRight9 : public TvBoardCabinet9 {
public:
    static constexpr const char* LAYER_NAME = "TvBoardRight9.csb";

    static TvBoardRight9* create();

protected:
    TvBoardRight9();
    bool findBooks() override;
    void drawBooks() override;

private:
    engine::ui::Widget* book = nullptr;
};
