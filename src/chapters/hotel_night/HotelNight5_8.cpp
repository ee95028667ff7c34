/*
 * Connects the four walls of the room to their close-ups and redraws the room from progress.
 * setupWalls looks up each wall's widgets once and gives the tappable ones a factory, so a
 * close-up is created only when its spot is used. loadLayer then shows or hides the pictures that
 * depend on items and conditions. One of them, the water, also decides what the bath tub's spot
 * opens.
 */
#include "chapters/hotel_night/HotelNight5_8.h"

#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/Door7.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/GameMachine6.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/Washbasin8.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

HotelNight5_8* HotelNight5_8::create() { return engine::finishCreate(new HotelNight5_8()); }

// The views are listed as front, right, back, left, so View8 stands before View7.
HotelNight5_8::HotelNight5_8()
    : RoomLayer({.sceneFile = LAYER_NAME, .bandViews = {"View5", "View6", "View8", "View7"}}) {}

void HotelNight5_8::setupWalls() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// Only the television takes a tap; tv_on and minigame are pictures switched by loadLayer.
void HotelNight5_8::setupFrontObjects() {
    tv = widget(FRONT, "tv");
    tv_on = widget(FRONT, "tv_on");
    minigame = widget(FRONT, "minigame");
    setNextLayerEvent(tv, [] { return TvBoard5::create(); });
}

void HotelNight5_8::setupRightObjects() {
    close6 = widget(RIGHT, "close");
    open6 = widget(RIGHT, "open");
    bed6 = widget(RIGHT, "bed");
    door6 = widget(RIGHT, "door");
    game6 = widget(RIGHT, "game");
    setNextLayerEvent(bed6, [] { return Bed6::create(); });
    setNextLayerEvent(game6, [] { return GameMachine6::create(); });
    setNextLayerEvent(door6, [] { return Door6::create(); });
}

void HotelNight5_8::setupBackObjects() {
    bathTab8 = widget(BACK, "bathTab");
    water8 = widget(BACK, "water");
    washbasin8 = widget(BACK, "washbasin");
    setNextLayerEvent(washbasin8, [] { return Washbasin8::create(); });
    // The tub once it holds water, the faucet before.
    engine::ui::Widget* water = water8;
    // The water is checked at the tap, not at setup. Before the corkscrew is used it is hidden and
    // the tub's spot opens Faucet8; afterwards it opens BathTab8. A missing water widget also
    // leads to the faucet. The return type is spelled out because the two branches create
    // different classes.
    setNextLayerEvent(bathTab8, [water]() -> ObjectLayer* {
        if (water && water->isVisible()) return BathTab8::create();
        return Faucet8::create();
    });
}

void HotelNight5_8::setupLeftObjects() {
    remocon7 = widget(LEFT, "remocon");
    fire7 = widget(LEFT, "fire");
    fireplace7 = widget(LEFT, "fireplace");
    pug7 = widget(LEFT, "pug");
    door7 = widget(LEFT, "door");
    phone7 = widget(LEFT, "phone");
    setNextLayerEvent(door7, [] { return Door7::create(); });
    // The fireplace and the dog lying by it open the same corner.
    setNextLayerEvent(fireplace7, [] { return FireplaceView7::create(); });
    setNextLayerEvent(pug7, [] { return FireplaceView7::create(); });
}

void HotelNight5_8::loadLayer() {
    bool balconyOpen = ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_OPENED);
    // The closed and the open door are drawn from one flag, so they are never both asked to show.
    setShown(close6, !balconyOpen);
    setShown(open6, balconyOpen);
    setShown(remocon7, !ProgressManager::isGot(ItemIds::REMOCON));
    setShown(fire7, !ProgressManager::isUsed(ItemIds::CUP_OF_WATER));
    // More than a picture: the bath tub's spot reads this visibility.
    setShown(water8, ProgressManager::isUsed(ItemIds::HOTEL_CORKSCREW));
    setShown(phone7, !ProgressManager::isGot(ItemIds::SMART_PHONE));
    bool drawingSolved = ProgressManager::isComplete(ConditionIds::LINE_DRAWING_SOLVED);
    setShown(tv_on, drawingSolved);
    // The screen has three stages: neither picture before the remote is used, minigame from then
    // until the line drawing is solved, and tv_on alone after that.
    setShown(minigame, ProgressManager::isUsed(ItemIds::REMOCON) && !drawingSolved);
}
