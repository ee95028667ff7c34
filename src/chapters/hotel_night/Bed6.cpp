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
    const std::pair<engine::ui::Widget**, const char*> widgets[] = {{&left, "left"},
                                                                    {&right, "right"},
                                                                    {&lamp, "lamp"},
                                                                    {&leftSide, "object_left_side"},
                                                                    {&rightSide, "object_right_side"}};
    for (const auto& [member, name] : widgets) {
        *member = frontWidget(name);
        if (!*member) return false;
    }
    setWidgetEvent(lamp, [this] { showNextLayer(BedDrawerLamp6::create()); });
    setWidgetEvent(right, [this] { showNextLayer(BedDrawerRight6::create()); });
    setWidgetEvent(left, [this] { showNextLayer(BedDrawerViewLeft6::create()); });
    LayerDress::fitToDevice(front(), {TABLET_SCALE, TABLET_DROP, PHONE_SCALE, PHONE_DROP, PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}
