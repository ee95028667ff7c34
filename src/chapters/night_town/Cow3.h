#pragma once
// The cow of view 3. Tapped, it bellows. Drawn once the flag was painted with the red brush
// (item 1003 used), it records that it leaves (condition 2096), zooms in, bellows and closes
// itself under a black fade.

#include "framework/CloseUpLayer.h"

class Cow3 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Cow3.csb";
    static constexpr float LEAVE_DELAY = 2.0f;
    static constexpr float ZOOM_TIME = 2.0f;
    static constexpr float ZOOM_SCALE = 2.0f;
    static constexpr float ZOOM_RATE = 2.0f;
    static constexpr float CLOSE_DELAY = 3.0f;
    static constexpr float BELLOW_PAUSE = 1.0f;

    static Cow3* create();
    ~Cow3() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    void close();

protected:
    Cow3() = default;

private:
    void bellow();
    void leave();

    engine::ui::Widget* touch = nullptr;
    // The leaving runs once, whatever redraws the layer in between.
    bool leaving = false;
};
