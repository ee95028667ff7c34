/*
 * Starts a delayed, one-way move on each yacht while the view is set up.
 */
#include "chapters/evening_beach/Yatch32.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"

Yatch32* Yatch32::create() { return engine::finishCreate(new Yatch32()); }

bool Yatch32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    for (int k = 1; k <= YACHTS; ++k) {
        // The widgets are named "1" to "4" in the scene file, and a missing one makes init fail.
        engine::ui::Widget* yacht = frontWidget(std::to_string(k));
        if (!yacht) return false;
        const float dx = k % 2 == 1 ? DISTANCE : -DISTANCE;
        // Yacht 2 waits 2 s, then moves 640 to the left in 30 s and stops at 32 s.
        yacht->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(k)),
                                                  engine::MoveBy::create(CROSSING * k, engine::Vec2(dx, 0.0f))));
    }
    endCloseUp();
    return true;
}
