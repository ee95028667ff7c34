#pragma once
// The game's scroll view: the engine's, with setters for the zoom limits. Whether the scale is set
// by code or by a pinch, it stays between them; equal limits fix the zoom, so the player only pans.

#include "engine/base/Size.h"
#include "engine/ui/ScrollView.h"

class MyScrollView : public engine::ui::ScrollView {
public:
    // `content` becomes the scrolled container. Autoreleased; null when the engine's init fails.
    static MyScrollView* create(const engine::Size& viewSize, engine::Node* content);
    ~MyScrollView() override;

    void minScale(float scale);
    void maxScale(float scale);

protected:
    MyScrollView() = default;
};
