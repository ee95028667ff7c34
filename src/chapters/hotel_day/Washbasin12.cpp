/*
 * Draws the corner from saved progress and routes taps on its spots to the matching close-ups.
 * init collects the widgets and binds the taps, while loadLayer alone decides which pictures show.
 * The two meet in the man's visibility: loadLayer sets it, and the centre spot reads it at the tap
 * to choose between two close-ups.
 */
#include "chapters/hotel_day/Washbasin12.h"

#include "chapters/hotel_day/Bathrobe12.h"
#include "chapters/hotel_day/Blind12.h"
#include "chapters/hotel_day/ToothBrush12.h"
#include "chapters/hotel_day/WashbasinAirpomp12.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "chapters/hotel_day/WashbasinLeft12.h"
#include "chapters/hotel_day/WashbasinRight12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Washbasin12* Washbasin12::create() { return engine::finishCreate(new Washbasin12()); }

bool Washbasin12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* left = frontWidget("left");
    engine::ui::Widget* right = frontWidget("right");
    engine::ui::Widget* center = frontWidget("center");
    engine::ui::Widget* bathrobe = frontWidget("bathrobe");
    engine::ui::Widget* blind = frontWidget("blind");
    floor = frontWidget("floor");
    for (int i = 0; i < 3; ++i) glasses[i] = frontWidget(std::to_string(i + 1));
    pomp = frontWidget("pomp");
    man = frontWidget("man");
    key = frontWidget("key");
    // A missing widget ends init before any tap is bound; loadLayer relies on this, since it uses
    // the stored pointers unchecked.
    if (!left || !right || !center || !bathrobe || !blind || !floor || !glasses[0] || !glasses[1] || !glasses[2] ||
        !pomp || !man || !key)
        return false;
    setNextLayerEvent(left, [] { return WashbasinLeft12::create(); });
    setNextLayerEvent(right, [] { return WashbasinRight12::create(); });
    // The man in the mirror, as drawn at the moment of the tap, takes the tooth paste; else the
    // mirror's glasses.
    engine::ui::Widget* shownMan = man;
    // The lambda captures the widget, not its visibility at this moment, so one binding serves
    // both stages of the mirror.
    setNextLayerEvent(center, [shownMan]() -> ObjectLayer* {
        if (shownMan->isVisible()) return ToothBrush12::create();
        return WashbasinGlass12::create();
    });
    setNextLayerEvent(floor, [] { return WashbasinAirpomp12::create(); });
    setNextLayerEvent(bathrobe, [] { return Bathrobe12::create(); });
    setNextLayerEvent(blind, [] { return Blind12::create(); });
    endCloseUp();
    return true;
}

void Washbasin12::loadLayer() {
    floor->setVisible(!ProgressManager::isComplete(ConditionIds::GLASSES_PLACED));
    // The order pairs each item with its widget: entry 0 governs widget "1", entry 1 widget "2",
    // entry 2 widget "3". With only WASHBASIN_GLASS used, widget "2" alone is shown.
    const int placed[3] = {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS};
    for (int i = 0; i < 3; ++i) glasses[i]->setVisible(ProgressManager::isUsed(placed[i]));
    pomp->setVisible(!ProgressManager::isGot(ItemIds::AIR_PUMP));
    // The man appears on the same condition that hides the floor widget, and goes once the tooth
    // paste is used.
    man->setVisible(!ProgressManager::isUsed(ItemIds::TOOTHPASTE) &&
                    ProgressManager::isComplete(ConditionIds::GLASSES_PLACED));
    // Two facts bound the key's picture: it appears once BATHROBE_SHAKEN is complete and goes when
    // TV_BOARD_KEY has been got.
    key->setVisible(!ProgressManager::isGot(ItemIds::TV_BOARD_KEY) &&
                    ProgressManager::isComplete(ConditionIds::BATHROBE_SHAKEN));
}
