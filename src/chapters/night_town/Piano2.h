#pragma once
// The piano's keys (view 2). The note (item 1033) is laid on the piano here; a tap on the keys
// opens the piano lock until it is solved, after which the lid stands open.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class Piano2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Piano2.csb";
    static constexpr float NOTE_FADE = 0.5f;
    static constexpr float MIX_TIME = 1.2f;

    static Piano2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    using ObjectLayer::close;
    void close() {}

protected:
    Piano2() = default;
    ~Piano2() override;

private:
    void onTouch();

    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* note = nullptr;
    engine::ui::ImageView* open = nullptr;
    // Set by the placing: a second move in the same frame finds the note already on its way.
    bool placing = false;
};
