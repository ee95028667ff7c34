/*
 * Opens one of three further close-ups from the bed and adapts the picture to the device. init
 * gathers the widgets, binds the spots and passes the tablet and phone measures to fitToDevice.
 * The two side pictures are kept as members because the destructor needs them to release their
 * textures.
 */
#include "chapters/hotel_night/Bed6.h"

#include <utility>

#include "chapters/hotel_night/BedDrawerLamp6.h"
#include "chapters/hotel_night/BedDrawerRight6.h"
#include "chapters/hotel_night/BedDrawerViewLeft6.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Bed6* Bed6::create() { return engine::finishCreate(new Bed6()); }

// The side pictures are large; they do not outlive the close-up.
Bed6::~Bed6() { LayerDress::forgetTextures({leftSide, rightSide}); }

bool Bed6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{left, "left"}, {right, "right"}, {lamp, "lamp"}, {leftSide, "object_left_side"},
                         {rightSide, "object_right_side"}}))
        return false;
    setWidgetEvent(lamp, [this] { showNextLayer(BedDrawerLamp6::create()); });
    setWidgetEvent(right, [this] { showNextLayer(BedDrawerRight6::create()); });
    setWidgetEvent(left, [this] { showNextLayer(BedDrawerViewLeft6::create()); });
    // Tablets and phones get separate measures: a scale of 0.8 for the tablet against 1.08 for the
    // phone, which alone has a top bar stretch.
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}
