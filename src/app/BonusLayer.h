#pragma once
// The bonus map: the picture "map" of "BonusLayer.csb", moved into a MyScrollView (zoom 0.5 to
// 3.0, both directions) on a half-transparent red content. A tap on the map's "touch" picture
// turns it a quarter; a touch that panned or pinched the map is never taken for a tap.

#include <functional>

#include "framework/BaseLayer.h"

namespace engine::ui {
class ImageView;
class Widget;
}  // namespace engine::ui
class MyScrollView;

class BonusLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "BonusLayer.csb";

    static BonusLayer* create();
    ~BonusLayer() override;
    bool init() override;

    // False (logged) when the map is missing or the scroll view cannot be made.
    bool createScrollView();
    // Runs the callback when a touch ends on the widget, unless that touch moved the scroll view
    // or GameManager::isTouch is set.
    void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

    engine::ui::ImageView* getMap() const { return map; }
    MyScrollView* getScrollView() const { return scrollView; }

protected:
    BonusLayer() = default;

    engine::ui::ImageView* map = nullptr;
    MyScrollView* scrollView = nullptr;
};
