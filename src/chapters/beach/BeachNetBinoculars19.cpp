/*
 * Makes the dolphins jump one at a time in the order of GuitarCaseInput20's answer, then pauses
 * and starts over. Sharing that array keeps the jumps and the answer in step.
 */
#include "chapters/beach/BeachNetBinoculars19.h"

#include "chapters/beach/DolphinJumps.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace {
const DolphinJumps::Form SINGLE_JUMP{.frameInterval = 0.55f, .rise = 300.0f, .startDelay = 0.0f};
}

BeachNetBinoculars19* BeachNetBinoculars19::create() { return engine::finishCreate(new BeachNetBinoculars19()); }

bool BeachNetBinoculars19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{dolphins[0], "1"}, {dolphins[1], "2"}, {dolphins[2], "3"}})) return false;
    endCloseUp();
    BeachNetBinoculars19* self = this;
    after(START_DELAY, [self] { self->action(); });
    return true;
}

void BeachNetBinoculars19::action() {
    const std::vector<int>& order = GuitarCaseInput20::CORRECT_ARRAY;
    BeachNetBinoculars19* self = this;
    for (size_t k = 0; k < order.size(); ++k) {
        const int number = order[k];
        const bool last = k + 1 == order.size();
        // Entries 1 to 3 map to dolphins[0] to dolphins[2]; another number is skipped but keeps
        // its time slot.
        if (number < 1 || number > 3) {
            engine::log("%s: jump %zu names no dolphin (%d)", LAYER_NAME, k, number);
            // A last entry without a dolphin has no jump to chain from, so the next round is
            // scheduled here; otherwise the cycle would stop.
            if (last) after(JUMP_GAP * static_cast<float>(k) + CYCLE_PAUSE, [self] { self->action(); });
            continue;
        }
        engine::Node* dolphin = dolphins[number - 1];
        // Start times are counted from the round's beginning: the third entry, k = 2, jumps after
        // two gaps.
        after(JUMP_GAP * static_cast<float>(k), [self, dolphin, last] {
            std::function<void()> next;
            if (last) next = [self] { self->after(CYCLE_PAUSE, [self] { self->action(); }); };
            DolphinJumps::jump(self, dolphin, SINGLE_JUMP, std::move(next));
        });
    }
}
