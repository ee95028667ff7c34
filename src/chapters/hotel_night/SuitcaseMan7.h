#pragma once
// The man's suitcase behind the lounge door: its digit lock (SuitcaseManInput7) keeps it shut;
// once solved it opens by itself the first time and with a tap on later visits, and holds the
// corkscrew (item 1040) the bath's faucet needs.

#include "framework/LockedCloseUp.h"

class SuitcaseMan7 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseMan7.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseMan7* create();
    ~SuitcaseMan7() override = default;

protected:
    SuitcaseMan7();
};
