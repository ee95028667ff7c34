#pragma once
// A view through a lens (the rifle's telescopic sight, the hotel's binoculars): the scene file's
// "map" seen at twice its size in the middle of a black field that the player drags within a
// fixed-zoom window, the field first placed where the view looks. The big map is
// shown only as a copy; its texture goes with the layer, and the item bar's slots are hidden
// while the view is open.

#include <string>

#include "engine/base/Vec2.h"

#include "framework/CloseUpLayer.h"

class MyScrollView;
namespace engine::ui {
class ImageView;
}

class SightView : public CloseUpLayer {
public:
    static constexpr float ZOOM = 4.0f;
    static constexpr float MAP_SCALE = 0.5f;
    static constexpr float FIELD_START_X = 1170.0f;
    static constexpr float FIELD_START_Y = 692.5f;

    // Builds the sight window from "map"; called once by init.
    void createScrollView();
    MyScrollView* getSightWindow() const { return sightWindow; }
    engine::ui::ImageView* getField() const { return field; }

protected:
    SightView();
    ~SightView() override;

    // The layer, the scene file and the sight window under the file's own pictures, the field's
    // centre at start.
    bool beginSight(const std::string& layerName,
                    const engine::Vec2& start = engine::Vec2(FIELD_START_X, FIELD_START_Y));

    engine::ui::ImageView* map = nullptr;
    std::string mapFile;
    MyScrollView* sightWindow = nullptr;
    engine::ui::ImageView* field = nullptr;
    // Where the field lies in the window as the view opens.
    engine::Vec2 fieldStart{FIELD_START_X, FIELD_START_Y};
};
