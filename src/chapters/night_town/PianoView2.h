#pragma once
// The piano in the hotel lobby seen from a distance (view 2). Its keys open the keyboard close-up;
// once the note (item 1033) lies on the piano the pianist sits at it with his sheet, and once the
// piano lock is solved its lid opens on the wing pen's handle (item 1028).

#include "data/ProgressManager.h"
#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class PianoView2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PianoView2.csb";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static PianoView2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();

protected:
    PianoView2() = default;
    ~PianoView2() override;

private:
    engine::ui::ImageView* open = nullptr;
    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* item = nullptr;
    engine::ui::ImageView* pianist = nullptr;
    engine::ui::ImageView* paper = nullptr;
};
