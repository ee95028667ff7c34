#pragma once
// The guitar player in the hotel lobby (view 2) with his closed case: the case's digit lock, then
// the cleaner's tip (item 1023) inside.

#include "framework/LockedCloseUp.h"

class GuitarMan2 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "GuitarMan2.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static GuitarMan2* create();
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close() { closeAfter(CLOSE_DELAY); }

protected:
    GuitarMan2();
};
