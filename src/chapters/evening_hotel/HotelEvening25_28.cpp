/*
 * Builds the four walls of the evening room, binds their objects to close-ups and redraws them
 * from progress. Each setup method fetches one wall's widgets, which loadLayer() later shows or
 * hides, so the walls must be set up before the first redraw. Two redraws also start a timed
 * scene: one fades the massage figure out, the other fades it in and ends by popping this room.
 * Each records its own condition first, which keeps it from starting twice.
 */
#include "chapters/evening_hotel/HotelEvening25_28.h"

#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Door26.h"
#include "chapters/evening_hotel/Door27.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/FireplaceView27.h"
#include "chapters/evening_hotel/MassageBack26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool got(int item) { return ProgressManager::isGot(item); }
bool used(int item) { return ProgressManager::isUsed(item); }

}  // namespace

HotelEvening25_28* HotelEvening25_28::create() { return engine::finishCreate(new HotelEvening25_28()); }

HotelEvening25_28::HotelEvening25_28()
    : RoomLayer({.sceneFile = LAYER_NAME,
                 .bandViews = {"View25", "View26", "View28", "View27"},
                 .wallTextures = {"field", "object_right_side", "object_left_side"},
                 .moreTextures = {{LEFT, "woman"}, {BACK, "diver"}}}) {}

void HotelEvening25_28::setupWalls() {
    sky_evening = rootWidget("sky_evening");
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

void HotelEvening25_28::setupFrontObjects() {
    tv25 = widget(FRONT, "tv");
    door25 = widget(FRONT, "door");
    printer25 = widget(FRONT, "printer");
    donuts25 = widget(FRONT, "donuts");
    setNextLayerEvent(tv25, [] { return TvBoard25::create(); });
    setNextLayerEvent(door25, [] { return Door25::create(); });
    setNextLayerEvent(printer25, [] { return Printer25::create(); });
}

void HotelEvening25_28::setupRightObjects() {
    door26 = widget(RIGHT, "door");
    bed26 = widget(RIGHT, "bed");
    bed_massage26 = widget(RIGHT, "bed_massage");
    massage26 = widget(RIGHT, "massage");
    driver26 = widget(RIGHT, "driver");
    fishingRod26 = widget(RIGHT, "fishingRod");
    setNextLayerEvent(door26, [] { return Door26::create(); });
    setNextLayerEvent(bed26, [] { return Bed26::create(); });
    // Chosen at the tap: the bed once the massage is over, the massage while its figure is
    // fully there, nothing before the closing sequence has brought it.
    HotelEvening25_28* self = this;
    setWidgetEvent(bed_massage26, [self] {
        if (complete(ConditionIds::MASSAGE_DONE)) {
            self->showNextLayer(MassageBed26::create());
        } else if (self->massage26->getOpacity() == 255) {
            self->showNextLayer(MassageBack26::create());
        }
    });
}

void HotelEvening25_28::setupBackObjects() {
    door28 = widget(BACK, "door");
    bathtab28 = widget(BACK, "bathtab");
    washbasin28 = widget(BACK, "washbasin");
    diver28 = widget(BACK, "diver");
    close28 = widget(BACK, "close");
    open28 = widget(BACK, "open");
    woman28 = widget(BACK, "woman");
    floating28 = widget(BACK, "floating");
    engine::ui::Widget* diver = diver28;
    // Decided at the tap from the diver's picture, which loadLayer() hides once the gas cylinder
    // is used. The return type is spelled out because the two branches create different classes.
    setNextLayerEvent(door28, [diver]() -> ObjectLayer* {
        if (diver->isVisible()) return Diver28::create();
        return Door28::create();
    });
    setNextLayerEvent(bathtab28, [] { return BathTab28::create(); });
    setNextLayerEvent(washbasin28, [] { return Washbasin28::create(); });
}

void HotelEvening25_28::setupLeftObjects() {
    door27 = widget(LEFT, "door");
    fireplace27 = widget(LEFT, "fireplace");
    telephone27 = widget(LEFT, "telephone");
    woman27 = widget(LEFT, "woman");
    nipper27 = widget(LEFT, "nipper");
    fire27 = widget(LEFT, "fire");
    setNextLayerEvent(door27, [] { return Door27::create(); });
    setNextLayerEvent(fireplace27, [] { return FireplaceView27::create(); });
}

void HotelEvening25_28::loadLayer() {
    // Progress is read once, before anything below records more. The values therefore stay as they
    // were at the start of this redraw, even after a condition is completed further down.
    const bool massageDone = complete(ConditionIds::MASSAGE_DONE);
    const bool massageGone = complete(ConditionIds::MASSAGE_FIGURE_GONE);
    const bool fishUsed = complete(ConditionIds::PARASOL_FLOAT_BURST);
    const bool hammockCut = complete(ConditionIds::EVENING_HAMMOCK_CUT);
    const bool closingShown = complete(ConditionIds::CLOSING_MASSAGE_SHOWN);
    const bool phoneKeyUsed = used(ItemIds::EVENING_PHONE_BOX_KEY);
    const bool fireOut = used(ItemIds::FIRE_EXTINGUISHER);

    setShown(driver26, !got(ItemIds::FLAT_SCREWDRIVER) && massageDone);
    setShown(fishingRod26, !got(ItemIds::EVENING_FISHING_ROD_HANDLE));
    // Opacity rather than visibility carries the figure's state, since both fades work on it and
    // the bed's tap tests it for 255. In the redraw that starts the fade-in, closingShown is still
    // false, so the figure starts from 0; in the one that starts the fade-out it starts from 255.
    massage26->setOpacity(!massageGone && closingShown ? 255 : 0);
    // Needs the fire out as well, unlike the nipper's picture in the fireplace view, which asks
    // only whether it was taken.
    setShown(nipper27, !got(ItemIds::EVENING_NIPPER) && fireOut);
    setShown(fire27, !fireOut);
    setShown(door27, phoneKeyUsed);
    setShown(telephone27, phoneKeyUsed);
    setShown(woman27, !phoneKeyUsed);
    // The shut door gives way to the open one and the woman on the same condition, so exactly one
    // of the two door states is shown.
    setShown(close28, !fishUsed);
    setShown(diver28, !used(ItemIds::GAS_CYLINDER));
    setShown(floating28, !got(ItemIds::PORCUPINEFISH));
    setShown(open28, fishUsed);
    setShown(woman28, fishUsed);
    // Must follow the line that sets the figure's opacity, as it reads the result. When the
    // fade-out starts the opacity is still 255, so the bed comes back at a later redraw.
    setShown(bed26, massage26->getOpacity() == 0);
    setShown(donuts25, !got(ItemIds::DOUGHNUTS));

    // Recorded before the fade starts, so a room popped meanwhile does not fade it again.
    if (!massageGone && massageDone) {
        ProgressManager::getInstance()->complateCondition(ConditionIds::MASSAGE_FIGURE_GONE);
        engine::ui::Widget* figure = massage26;
        figure->runAction(engine::Sequence::create(engine::DelayTime::create(MASSAGE_WAIT),
                                                   engine::FadeOut::create(MASSAGE_FADE)));
    }
    if (!closingShown && hammockCut) {
        // Recorded before the sequence is started, so another redraw during the wait does not
        // start a second one.
        ProgressManager::getInstance()->complateCondition(ConditionIds::CLOSING_MASSAGE_SHOWN);
        sky_evening->setVisible(true);
        engine::ui::Widget* figure = massage26;
        HotelEvening25_28* self = this;
        // Runs on the room, with the figure's fade started from inside it. The wait is 3 s, then 1
        // + 2 = 3 s for the fade-in and the hold, so the black fade is asked for 6 s after this
        // redraw.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(CLOSING_WAIT),
            engine::CallFunc::create([figure] { figure->runAction(engine::FadeIn::create(CLOSING_FADE_IN)); }),
            engine::DelayTime::create(CLOSING_FADE_IN + CLOSING_HOLD), engine::CallFunc::create([self] {
                // The room may be removed while the screen darkens; the reference held by the
                // callback keeps it alive until popAtClosing() has run.
                engine::RefPtr<HotelEvening25_28> held(self);
                SceneManager::getInstance()->fade([held] { held->popAtClosing(); });
            })));
    }
}

void HotelEvening25_28::faceAtOnce(Direction direction) {
    // A direction outside the views changes nothing; with four views, -1 and 4 are both turned
    // away.
    if (direction < 0 || direction >= static_cast<Direction>(views.size())) return;
    currentDirection = direction;
    for (size_t i = 0; i < views.size(); ++i) {
        views.at(i)->setVisible(static_cast<Direction>(i) == direction);
        // Every wall goes back to x 0, the hidden ones too, so no offset from an earlier turn
        // remains.
        views.at(i)->setPositionX(0);
    }
}

void HotelEvening25_28::popAtClosing() {
    // Does nothing without a running game scene, or when another layer has come to the top during
    // the fade.
    GameScene* game = FrameworkCommon::runningGameScene();
    if (game && game->getCurrentObjectLayer() == this) game->removeObjectLayer();
}
