/*
 * Shows the beach from the room's front door and routes taps to the chair, parasol and bread
 * close-ups. loadLayer redraws the pictures from recorded progress, and the first drawing after
 * the bell also starts waiterArrives, which records the waiter's coming and then fades him in with
 * the bread. The parasol spot picks its close-up at the tap, from what loadLayer last showed.
 */
#include "chapters/hotel_day/Door9.h"

#include "chapters/hotel_day/BeachChair9.h"
#include "chapters/hotel_day/BreadDish9.h"
#include "chapters/hotel_day/Parasol9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Door9* Door9::create() { return engine::finishCreate(new Door9()); }

Door9::~Door9() { LayerDress::forgetTexture(open); }

bool Door9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    chair = frontWidget("chair");
    parasol = frontWidget("parasol");
    open = frontWidget("open");
    woman = frontWidget("woman");
    glassCase = frontWidget("case");
    waiter = frontWidget("waiter");
    bread = frontWidget("bread");
    waiterTouch = frontWidget("waiter_touch");
    if (!chair || !parasol || !open || !woman || !glassCase || !waiter || !bread || !waiterTouch) return false;
    setNextLayerEvent(chair, [] { return BeachChair9::create(); });
    setNextLayerEvent(waiterTouch, [] { return BreadDish9::create(); });
    Door9* self = this;
    setNextLayerEvent(parasol, [self] { return self->parasolCloseUp(); });
    endCloseUp();
    return true;
}

// The woman's parasol while she lies under it; once she has gone the spot shows the chair.
ObjectLayer* Door9::parasolCloseUp() const {
    // The picture doubles as the state: loadLayer hides it once the inflated swim ring is used, so
    // the tap follows the last drawing instead of asking progress again.
    if (open->isVisible()) return Parasol9::create();
    return BeachChair9::create();
}

void Door9::loadLayer() {
    const bool rung = ProgressManager::isComplete(ConditionIds::HOTEL_BELL_RUNG);
    // Read before waiterArrives records the condition, so the first drawing after the bell still
    // has came false: waiter and bread stay at opacity 0, where the fade-in starts. Later drawings
    // find it true and set the waiter to 255 at once.
    const bool came = ProgressManager::isComplete(ConditionIds::HOTEL_WAITER_CAME);
    const bool ringUsed = ProgressManager::isUsed(ItemIds::INFLATED_SWIM_RING);
    waiterTouch->setVisible(rung);
    bread->setOpacity(!ProgressManager::isGot(ItemIds::BREAD) && came ? 255 : 0);
    waiter->setOpacity(came ? 255 : 0);
    glassCase->setVisible(!ProgressManager::isUsed(ItemIds::HAMMER));
    woman->setVisible(ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED) && !ringUsed);
    open->setVisible(!ringUsed);
    if (rung && !came) waiterArrives();
}

void Door9::waiterArrives() {
    // Recorded before the wait, so a redraw in between brings him once.
    ProgressManager::getInstance()->complateCondition(ConditionIds::HOTEL_WAITER_CAME);
    Door9* self = this;
    after(WAITER_DELAY, [self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CART, 1.0f);
        self->waiter->runAction(engine::FadeIn::create(WAITER_FADE));
        self->bread->runAction(engine::FadeIn::create(WAITER_FADE));
    });
}
