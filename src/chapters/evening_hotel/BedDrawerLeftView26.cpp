/*
 * Shows the bed's left side, where both tap spots create the same chest layer. The large pictures
 * are looked up in init so that the destructor can release their textures.
 */
#include "chapters/evening_hotel/BedDrawerLeftView26.h"

#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BedDrawerLeftView26* BedDrawerLeftView26::create() { return engine::finishCreate(new BedDrawerLeftView26()); }

BedDrawerLeftView26::~BedDrawerLeftView26() { LayerDress::forgetTextures({white, leftSide, rightSide}); }

bool BedDrawerLeftView26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"},
                         {blind, "blind"},
                         {topBar, "obj_top"},
                         {white, "white"},
                         {leftSide, "object_left_side"},
                         {rightSide, "object_right_side"}}))
        return false;
    setNextLayerEvent(touch, [] { return BedDrawerLeft26::create(); });
    // The blind does not lead to Blind26 from here; that one is opened from Bed26.
    setNextLayerEvent(blind, [] { return BedDrawerLeft26::create(); });
    // The drops, 20 and 50, are smaller than Bed26's 50 and 70; the scales are the same.
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}
