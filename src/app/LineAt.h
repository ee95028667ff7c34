#pragma once
// The follow pop-up of the title: one picture that opens the maker's account page through the
// host, and a close button. Closing stores the follow mark ("line"), so the title does not show
// the pop-up again; the mark is written only when the closing animation has ended.

#include "framework/BaseLayer.h"

namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

class LineAt : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "LineAt.csb";

    static LineAt* create();
    bool init() override;

    // Opening: fade in over 0.5 s while scaling 0 -> 1.2 -> 1.0; closing: 1.0 -> 1.2 -> 0 while
    // fading out, then the mark is stored and the pop-up removes itself.
    void runAnimation(bool open);

    engine::ui::ImageView* getFrame() const { return frame; }
    engine::ui::Button* getCloseButton() const { return closeButton; }
    engine::ui::ImageView* getImage() const { return image; }

protected:
    LineAt() = default;
    void finishClosing();

    engine::ui::ImageView* frame = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::ImageView* image = nullptr;
};
