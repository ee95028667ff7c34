#pragma once
// The yellow suitcase under the map of view 1: its bar lock opens it once, by itself, and the
// knife (item 1027) inside is then a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class MapView1 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "MapView1.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static MapView1* create();
    ~MapView1() override;
    bool init() override;
    void mix() override {}
    bool canMix() override { return false; }

    using LockedCloseUp::item;
    using LockedCloseUp::openWidget;
    using LockedCloseUp::touchWidget;

protected:
    MapView1();
};
