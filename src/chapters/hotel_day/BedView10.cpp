/*
 * Opens the close-ups of the bed wall and shows what progress has left on it. init() collects the
 * widgets, ties five of them to factories for the next layers and fits the picture to the device.
 * loadLayer() then derives what is visible from progress alone, so the hub keeps no state of its
 * own besides the widget pointers. Those pointers must be filled before loadLayer() runs, as it
 * uses them unchecked.
 */
#include "chapters/hotel_day/BedView10.h"

#include <utility>

#include "chapters/hotel_day/Bed10.h"
#include "chapters/hotel_day/BedDrawerViewLeft10.h"
#include "chapters/hotel_day/BedDrawerViewRight10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BedView10* BedView10::create() { return engine::finishCreate(new BedView10()); }

// The side pictures are large; they do not outlive the hub.
BedView10::~BedView10() { LayerDress::forgetTextures({leftSide, rightSide}); }

bool BedView10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    const std::pair<engine::ui::Widget**, const char*> widgets[] = {{&bed, "bed"},
                                                                    {&left, "left"},
                                                                    {&right, "right"},
                                                                    {&blindLeft, "blind_left"},
                                                                    {&blindRight, "blind_right"},
                                                                    {&man, "man"},
                                                                    {&ring, "ukiwa"},
                                                                    {&bread, "bread"},
                                                                    {&leftSide, "object_left_side"},
                                                                    {&rightSide, "object_right_side"}};
    // Each entry pairs the address of a member with its name in the scene file, so the loop fills
    // the members themselves. The first name not found ends init() with false, leaving the later
    // members null.
    for (const auto& [member, name] : widgets) {
        *member = frontWidget(name);
        if (!*member) return false;
    }
    if (!frontWidget("obj_top")) return false;
    setNextLayerEvent(bed, [] { return Bed10::create(); });
    setNextLayerEvent(left, [] { return BedDrawerViewLeft10::create(); });
    setNextLayerEvent(right, [] { return BedDrawerViewRight10::create(); });
    setNextLayerEvent(blindLeft, [] { return BlindLeftView10::create(); });
    setNextLayerEvent(blindRight, [] { return BlindRightView10::create(); });
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}

// The man and the bed exclude each other: before the clock is solved only he shows, afterwards
// only the bed, which can then be tapped. The ring needs the clock solved and goes once it is
// picked up.
void BedView10::loadLayer() {
    const bool woken = ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED);
    bread->setVisible(ProgressManager::isUsed(ItemIds::BREAD));
    ring->setVisible(woken && !ProgressManager::isGot(ItemIds::SWIM_RING));
    man->setVisible(!woken);
    bed->setVisible(woken);
}
