/*
 * Runs the ice-cream shop from two conditions: the cone lock solved, and the people gone.
 * loadLayer draws both, and the first redraw after solving records the second and starts the
 * people's fade. tapShop goes by the people's opacity to choose between lock and ice case.
 * tapBeach leads through a black fade to the hotel.
 */
#include "chapters/evening_town/IceShop22.h"

#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_town/IceCase22.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/SoftCream22.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

IceShop22* IceShop22::create() { return engine::finishCreate(new IceShop22()); }

bool IceShop22::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{ukiwa, "ukiwa"}, {shop, "shop"}, {people, "people"}, {softcream, "softcream"}, {beach, "beach"}}))
        return false;
    setItemEvent(ItemIds::EVENING_SWIM_RING, ukiwa);
    IceShop22* self = this;
    setWidgetEvent(shop, [self] { self->tapShop(); });
    setNextLayerEvent(softcream, [] { return SoftCream22::create(); });
    setWidgetEvent(beach, [self] { self->tapBeach(); });
    endCloseUp();
    return true;
}

void IceShop22::loadLayer() {
    const bool solved = ProgressManager::isComplete(ConditionIds::ICE_CONES_SOLVED);
    // Read before the condition is recorded below, so the redraw that starts the fade still draws
    // the people at 255, the value they fade from.
    const bool gone = ProgressManager::isComplete(ConditionIds::ICE_SHOP_EMPTIED);
    const bool ringTaken = ProgressManager::isGot(ItemIds::EVENING_SWIM_RING);
    people->setOpacity(gone ? 0 : 255);
    beach->setVisible(solved);
    // In sight from the start, but out of reach until the lock is solved.
    ukiwa->setTouchEnabled(solved && !ringTaken);
    ukiwa->setOpacity(ringTaken ? 0 : 255);
    if (solved && !gone) {
        // Recorded first: leaving during the wait shows them gone next time.
        ProgressManager::getInstance()->complateCondition(ConditionIds::ICE_SHOP_EMPTIED);
        // The people stay for 1 s and fade for 1 s. A redraw within that time finds the condition
        // recorded and hides them at once.
        engine::ui::Widget* figures = people;
        after(PEOPLE_WAIT, [figures] { figures->runAction(engine::FadeOut::create(PEOPLE_FADE)); });
    }
}

void IceShop22::tapShop() {
    // As soon as the people start to go, the counter is the ice case's.
    if (people->getOpacity() == 255) {
        showNextLayer(IceCone22::create());
    } else {
        showNextLayer(IceCase22::create());
    }
}

void IceShop22::tapBeach() {
    if (toHotel) return;
    toHotel = true;
    // Keeps the shop alive until the callback has run, even if it is closed during the fade.
    engine::RefPtr<IceShop22> held(this);
    SceneManager::getInstance()->fade(
        [held] {
            // Lowered whether or not the hotel opens, so the tap works again when the player comes
            // back to the shop.
            held->toHotel = false;
            GameScene* game = FrameworkCommon::runningGameScene();
            if (game && game->getCurrentObjectLayer() == held.get()) held->showNextLayer(HotelEvening25_28::create());
        },
        HOTEL_FADE);
}
