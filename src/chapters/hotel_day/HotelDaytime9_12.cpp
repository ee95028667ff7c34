/*
 * Builds the room's four walls, binds the taps that open the close-ups, and derives what is shown
 * from recorded progress. setupWalls fills the widget pointers wall by wall; loadLayer turns
 * conditions and items into visible pictures and keeps no state of its own. The back door's tap
 * reads one of those pictures, so the last drawing decides which close-up it opens.
 */
#include "chapters/hotel_day/HotelDaytime9_12.h"

#include "chapters/hotel_day/BathTab12.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/Door10.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/FireplaceView11.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/TelephoneView11.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

namespace {

// got means picked up and used means spent, and the two drive different pictures: the scissors
// vanish from the bed on got, the leaves at the back door on used.
bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }

}  // namespace

HotelDaytime9_12* HotelDaytime9_12::create() { return engine::finishCreate(new HotelDaytime9_12()); }

// The bands follow a turn round the room (front, right, back, left), so View12 stands before
// View11.
HotelDaytime9_12::HotelDaytime9_12()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View9", "View10", "View12", "View11"},
                 .moreTextures = {{RIGHT, "massage"}, {RIGHT, "massage/obj1"}}}) {}

void HotelDaytime9_12::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

void HotelDaytime9_12::setupFrontObjects() {
    woman9 = widget(FRONT, "woman");
    staff9 = widget(FRONT, "staff");
    open9 = widget(FRONT, "open");
    close9 = widget(FRONT, "close");
    book9 = widget(FRONT, "book");
    door9 = widget(FRONT, "door");
    tv9 = widget(FRONT, "tv");
    setNextLayerEvent(tv9, [] { return TvBoard9::create(); });
    setNextLayerEvent(door9, [] { return Door9::create(); });
}

void HotelDaytime9_12::setupRightObjects() {
    woman_bed10 = widget(RIGHT, "woman_bed");
    massage10 = widget(RIGHT, "massage");
    bed_massage10 = widget(RIGHT, "bed_massage");
    bed10 = widget(RIGHT, "bed");
    door10 = widget(RIGHT, "door");
    ukiwa10 = widget(RIGHT, "ukiwa");
    scissors10 = widget(RIGHT, "scissors");
    setNextLayerEvent(door10, [] { return Door10::create(); });
    setNextLayerEvent(bed10, [] { return BedView10::create(); });
    setNextLayerEvent(bed_massage10, [] { return MassageBed10::create(); });
}

void HotelDaytime9_12::setupBackObjects() {
    glass_1_12 = widget(BACK, "glass_1");
    glass_2_12 = widget(BACK, "glass_2");
    glass_3_12 = widget(BACK, "glass_3");
    green12 = widget(BACK, "green");
    airpomp12 = widget(BACK, "airpomp");
    woman12 = widget(BACK, "woman");
    door12 = widget(BACK, "door");
    washbasin12 = widget(BACK, "washbasin");
    bathtab12 = widget(BACK, "bathtab");
    woman_beach12 = widget(BACK, "woman_beach");
    setNextLayerEvent(bathtab12, [] { return BathTab12::create(); });
    setNextLayerEvent(washbasin12, [] { return Washbasin12::create(); });
    // The leaves until the scissors have cut them, the door behind them after.
    engine::ui::Widget* leaves = green12;
    // Chosen at the tap, not when bound, because loadLayer may hide the leaves later. A missing
    // leaves widget counts as cut and opens Door12.
    setNextLayerEvent(door12, [leaves]() -> ObjectLayer* {
        if (leaves && leaves->isVisible()) return Leaf12::create();
        return Door12::create();
    });
}

void HotelDaytime9_12::setupLeftObjects() {
    table11 = widget(LEFT, "table");
    fireplace11 = widget(LEFT, "fireplace");
    setNextLayerEvent(fireplace11, [] { return FireplaceView11::create(); });
    setNextLayerEvent(table11, [] { return TelephoneView11::create(); });
}

// Pictures that replace one another hang on the same flag, such as open9 and close9 on ringUsed,
// so exactly one of the pair is asked to show. Keep both sides in step when changing a condition.
void HotelDaytime9_12::loadLayer() {
    bool clockSet = complete(ConditionIds::CLOCK_SOLVED);
    bool glassesPlaced = complete(ConditionIds::GLASSES_PLACED);
    bool ringUsed = used(ItemIds::INFLATED_SWIM_RING);
    setShown(ukiwa10, !got(ItemIds::SWIM_RING) && clockSet);
    setShown(woman_bed10, !clockSet);
    setShown(woman9, clockSet && !ringUsed);
    setShown(staff9, complete(ConditionIds::HOTEL_BELL_RUNG));
    setShown(open9, !ringUsed);
    setShown(close9, ringUsed);
    setShown(book9, used(ItemIds::BOOK));
    // The massage picture lasts from the ring's use until the glasses are placed. With ringUsed
    // true and glassesPlaced false it shows, and bed10, set at the end from its visibility, is
    // hidden. Once glassesPlaced is true it goes, bed_massage10 shows and bed10 returns.
    setShown(massage10, ringUsed && !glassesPlaced);
    setShown(bed_massage10, glassesPlaced);
    setShown(glass_1_12, used(ItemIds::FIREPLACE_GLASS));
    setShown(glass_2_12, used(ItemIds::WASHBASIN_GLASS));
    setShown(glass_3_12, used(ItemIds::BEACH_CHAIR_GLASS));
    setShown(green12, !used(ItemIds::HOTEL_SCISSORS));
    setShown(airpomp12, !got(ItemIds::AIR_PUMP));
    // One item moves the woman: after the glasses are placed she shows here until the toothpaste
    // is used, then woman_beach12 takes over.
    setShown(woman12, !used(ItemIds::TOOTHPASTE) && glassesPlaced);
    setShown(scissors10, !got(ItemIds::HOTEL_SCISSORS) && glassesPlaced);
    setShown(woman_beach12, used(ItemIds::TOOTHPASTE));
    // Last: the bed is hidden under the massage.
    setShown(bed10, massage10 && !massage10->isVisible());
}
