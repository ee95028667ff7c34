#pragma once
// The drawer in the left part of the television board. Locked by the symbol lock until its
// opened condition 2031; the first drawing after the lock is solved (2030) opens it by itself.
// Open, it shows the battery (item 1035) until that is picked up; a tap on the drawer or anywhere
// else on the view closes it again, and a tap on the closed drawer opens it.

#include "framework/LockedCloseUp.h"

class TvBoardLeft5 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeft5.csb";
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float CLOSE_BLOCK = 0.2f;
    static constexpr float OPEN_VOLUME = 0.4f;

    static TvBoardLeft5* create();
    ~TvBoardLeft5() override;
    bool init() override;

    // Shows the open drawer and the battery while it is not got.
    void open() override;
    void closeAll();
    // True while the drawer is closed.
    bool canOpen() const;

protected:
    TvBoardLeft5();

    // The drawer tap: an open drawer closes; the lock until the drawer has been opened once.
    void tapContainer() override;
};
