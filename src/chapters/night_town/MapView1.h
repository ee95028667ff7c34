#pragma once
// The yellow suitcase under the map of view 1: its bar lock opens it once, by itself, and the
// knife (item 1027) inside is then a pick-up; later a tap opens it again.

#include "framework/CloseUpLayer.h"

class MapView1 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "MapView1.csb";
    static constexpr int KNIFE = 1027;
    static constexpr int LOCK_SOLVED = 2016;
    static constexpr int OPENED = 2017;
    static constexpr float OPEN_DELAY = 1.0f;

    static MapView1* create();
    ~MapView1() override;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    // Shows the open suitcase, with the knife while it is not got.
    void open();

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touchWidget = nullptr;

protected:
    MapView1() = default;
};
