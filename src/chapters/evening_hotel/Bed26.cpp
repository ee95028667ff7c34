/*
 * Sends the player from the bed to four close-ups, each tap spot having its own factory for the
 * next layer. init first finds the widgets, then binds the spots and fits the layout to the device
 * before ending the setup.
 */
#include "chapters/evening_hotel/Bed26.h"

#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/BedDrawerRightView26.h"
#include "chapters/evening_hotel/Blind26.h"
#include "chapters/evening_hotel/Pillow26.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Bed26* Bed26::create() { return engine::finishCreate(new Bed26()); }

// The side pictures are large; they do not outlive the hub.
Bed26::~Bed26() { LayerDress::forgetTextures({leftSide, rightSide}); }

bool Bed26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // The two side pictures are looked up only so that the destructor can name them.
    if (!requireWidgets({{left, "left"},
                         {right, "right"},
                         {blind, "blind"},
                         {bed, "bed"},
                         {topBar, "obj_top"},
                         {leftSide, "object_left_side"},
                         {rightSide, "object_right_side"}}))
        return false;
    setNextLayerEvent(left, [] { return BedDrawerLeftView26::create(); });
    setNextLayerEvent(right, [] { return BedDrawerRightView26::create(); });
    setNextLayerEvent(blind, [] { return Blind26::create(); });
    setNextLayerEvent(bed, [] { return Pillow26::create(); });
    // Tablets shrink to 0.8 with a drop of 50, phones grow to 1.08 with a drop of 70; only phones
    // have a top bar stretch, 1.5 in height.
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}
