/*
 * Leads to the tire, the fence or the box depending on whether the bus is still there, and keeps
 * two pictures blinking meanwhile. loadLayer() sets the bus's visibility from the pump, and the
 * tap handler reads that visibility back, so what opens matches what is drawn.
 */
#include "chapters/day_town/FenceView16.h"

#include "chapters/day_town/Fence16.h"
#include "chapters/day_town/FenceBox16.h"
#include "chapters/day_town/FenceBusTire16.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

FenceView16* FenceView16::create() { return engine::finishCreate(new FenceView16()); }

FenceView16::~FenceView16() { LayerDress::forgetTexture(bus); }

bool FenceView16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bus, "bus"}, {box, "box"}, {blink1, "1"}, {blink2, "2"}})) return false;
    engine::ui::Widget* busPicture = bus;
    // Decided by the bus as drawn at the tap.
    setNextLayerEvent(touch, [busPicture]() -> ObjectLayer* {
        if (busPicture->isVisible()) return FenceBusTire16::create();
        return Fence16::create();
    });
    setNextLayerEvent(box, [] { return FenceBox16::create(); });
    action();
    endCloseUp();
    return true;
}

void FenceView16::loadLayer() {
    const bool busGone = ProgressManager::isUsed(ItemIds::DAY_AIR_PUMP);
    bus->setVisible(!busGone);
    // Opposite of the bus: the box appears in the same redraw that removes it.
    box->setVisible(busGone);
}

void FenceView16::action() {
    FenceView16* self = this;
    for (size_t k = 0; k < BLINKS.size(); ++k) {
        engine::ui::Widget* picture = BLINKS[k] == 1 ? blink1 : blink2;
        // Starts run from 1.0 s for the first blink to 1 + 2.2 * 5 = 12 s for the sixth. A blink
        // lasts 0.5 + 1 + 0.5 = 2 s, shorter than the 2.2 s step, so two in a row on one picture,
        // as at 3.2 and 5.4 s, do not overlap.
        const float wait = static_cast<float>(BLINK_START + BLINK_STEP * static_cast<double>(k));
        const bool last = k + 1 == BLINKS.size();
        // The next cycle waits on the close-up, so it stops with it.
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::FadeIn::create(BLINK_FADE), engine::DelayTime::create(BLINK_HOLD),
            engine::FadeOut::create(BLINK_FADE),
            last ? engine::CallFunc::create([self] { self->after(CYCLE_REST, [self] { self->action(); }); }) : nullptr));
    }
}
