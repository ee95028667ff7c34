#pragma once
// The man in the washbasin's mirror (view 12), shown once the glasses are whole: the tooth paste
// (item 1060) dropped on him plays his brushing, and the close-up leaves under a black fade.
// (The examinable tooth brush of the item close-up, ui/ToothBrush, is another item's.)

#include "framework/CloseUpLayer.h"

class ToothBrush12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "ToothBrush12.csb";
    static constexpr float BRUSH_BLOCK = 5.0f;
    static constexpr float INK_DELAY = 1.0f;
    static constexpr float ACTION_FADE = 1.0f;
    static constexpr float CLOSE_DELAY = 2.0f;

    static ToothBrush12* create();
    void update(float) override {}
    bool init() override;
    void mix() override;
    bool canMix() override;

    using ObjectLayer::close;
    // The fade 2 s after the use, popping the close-up 1.5 s into it.
    void close();

protected:
    ToothBrush12() = default;

private:
    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* touch = nullptr;
};
