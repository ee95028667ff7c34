#pragma once
// The centre cabinet of the TV board by day (view 9): locked by the two-key sequence lock
// (2034), opened through 2035; behind its door lies a battery (item 1051). Its books lead to the
// broken row until the book (item 1045) is put back, then to the mended one.

#include "chapters/hotel_day/TvBoardCabinet9.h"

class TvBoardCenter9 : public TvBoardCabinet9 {
public:
    static constexpr const char* LAYER_NAME = "TvBoardCenter9.csb";

    static TvBoardCenter9* create();
    ~TvBoardCenter9() override;

protected:
    TvBoardCenter9();
    bool findBooks() override;
    void drawBooks() override;

private:
    ObjectLayer* booksCloseUp() const;

    engine::ui::Widget* bookBroken = nullptr;
    engine::ui::Widget* book = nullptr;
};
