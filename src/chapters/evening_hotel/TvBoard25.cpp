/*
 * Builds a close-up whose three areas each lead to a drawer with its own close-up. The lambdas
 * only create a drawer when they are called, so building the board builds none of them. If one
 * required widget is absent, init returns false before any link is set.
 */
#include "chapters/evening_hotel/TvBoard25.h"

#include "chapters/evening_hotel/TvBoardCenter25.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

TvBoard25* TvBoard25::create() { return engine::finishCreate(new TvBoard25()); }

// The two side widgets are members, unlike the other widgets looked up in init, because their
// textures are released here.
TvBoard25::~TvBoard25() { LayerDress::forgetTextures({rightSide, leftSide}); }

bool TvBoard25::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* top = nullptr;
    if (!requireWidgets({{left, "left"},
                         {center, "center"},
                         {right, "right"},
                         {rightSide, "object_right_side"},
                         {leftSide, "object_left_side"},
                         {top, "obj_top"}}))
        return false;
    setNextLayerEvent(left, [] { return TvBoardLeft25::create(); });
    setNextLayerEvent(center, [] { return TvBoardCenter25::create(); });
    setNextLayerEvent(right, [] { return TvBoardRight25::create(); });
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}
