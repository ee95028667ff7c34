#pragma once
// The girl with six balloons on the street (view 2). The needle (item 1010) pops them one by one;
// the sixth sends the girl away (condition 2097) and the layer leaves through a black fade.
// Nothing is kept between visits: all six must go in one.

#include <vector>

#include "engine/base/Vector.h"
#include "framework/CloseUpLayer.h"

class Balloons2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Balloons2.csb";
    static constexpr int COUNT = 6;
    static constexpr float POP_DELAY = 1.0f;
    static constexpr float BLOCK_TIME = 1.0f;
    static constexpr float LAST_BLOCK_TIME = 4.0f;

    static Balloons2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close();

protected:
    Balloons2() = default;

private:
    engine::ui::Widget* selected = nullptr;
    engine::Vector<engine::ui::Widget*> touches;
    engine::Vector<engine::ui::Widget*> balloons;
    engine::ui::Widget* action = nullptr;
    // Balloons whose pop has started but not yet shown: a second move on one is refused, and
    // they count as gone for the sixth.
    int pending = 0;
    std::vector<bool> popping = std::vector<bool>(COUNT, false);
};
