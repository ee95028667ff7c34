#pragma once
// The lady's broken heel (view 2). The bond (item 1017) goes on first, then the heel part
// (item 1016); a part fitted without the bond falls off again. Once the heel is mended and the
// sniper (item 1021) has been taken from her suitcase, the lady walks off: her two close-ups go.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class WomanHeel2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WomanHeel2.csb";
    static constexpr float PART_Y = 512.0f;

    static WomanHeel2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    WomanHeel2() = default;

private:
    void applyBond();
    void fitPart();
    void dropPart();

    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* bond = nullptr;
    engine::ui::ImageView* parts = nullptr;
    // Set while a use animates: a second move in the same frame finds the heel busy.
    bool busy = false;
};
