/*
 * Moves the scenery behind a room that turns: init finds the parts in the scene and fails if one
 * is missing, scroll starts the moves of one turn, and update wraps the sky strip from frame to
 * frame. The nodes found by init are shared by the other methods, so scroll and update need an
 * init that succeeded.
 */
#include "framework/TownBackScroll.h"

#include "app/NativeLauncher.h"
#include "engine/actions/Actions.h"
#include "framework/LayerDress.h"

TownBackScroll::~TownBackScroll() {
    for (engine::Node* backdrop : backdrops) {
        // An init that failed early leaves slots null, and the destructor still walks them.
        if (!backdrop) continue;
        LayerDress::forgetTexture(backdrop);
        LayerDress::forgetTexture(backdrop->getChildByName("obj"));
    }
}

bool TownBackScroll::init() {
    if (!initScroll(sceneFile)) return false;
    leftStrip = part("moon1");
    rightStrip = part("moon2");
    // The order follows the direction, not the number: direction 2 shows "4", direction 3 shows
    // "3".
    static const char* const BACKDROPS[DIRECTIONS] = {"1", "2", "4", "3"};
    bool complete = leftStrip && rightStrip;
    for (int d = 0; d < DIRECTIONS; ++d) {
        backdrops[static_cast<size_t>(d)] = part(BACKDROPS[d]);
        complete = complete && backdrops[static_cast<size_t>(d)];
    }
    figure = part("siro3");
    if (!complete || !figure) return false;
    if (NativeLauncher::isTablet()) {
        leftStrip->setPositionY(TABLET_STRIP_Y);
        rightStrip->setPositionY(TABLET_STRIP_Y);
    }
    scheduleUpdate();
    return true;
}

void TownBackScroll::update(float) {
    // While the copies lie on either side of x = 0 there is nothing to wrap.
    if (rightStrip->getPositionX() > 0 && leftStrip->getPositionX() < 0) return;
    wrapStrips(leftStrip, rightStrip);
}

void TownBackScroll::scroll() {
    Turn turn = currentTurn();
    const double d = turn.shift;
    const engine::Vec2 glide(static_cast<float>(d * STRIP_SHARE), 0);
    moveBy(leftStrip, glide);
    moveBy(rightStrip, glide);

    if (turn.to == FIGURE_VIEW) {
        bringIn(figure, turn.left ? -FIGURE_SLIDE : FIGURE_SLIDE, engine::Vec2(0, 0), [] { return true; });
    } else if (turn.from == FIGURE_VIEW) {
        sendOut(figure, turn.left ? FIGURE_SLIDE : -FIGURE_SLIDE);
    }

    engine::Node* out = backdrops[static_cast<size_t>(turn.from)];
    engine::Node* in = backdrops[static_cast<size_t>(turn.to)];
    const float slide = static_cast<float>(d * BACKDROP_SHARE);
    // The incoming backdrop stays hidden until SWAP_DELAY, when the two change places in one step.
    // For a shift of 975 it starts near -366 (975 * 0.3753) and both travel that distance.
    in->setVisible(false);
    in->runAction(engine::Sequence::create(engine::DelayTime::create(SWAP_DELAY), engine::CallFunc::create([in, out] {
                                               in->setVisible(true);
                                               out->setVisible(false);
                                           })));
    in->setPositionX(-slide);
    moveBy(out, engine::Vec2(slide, 0));
    moveTo(in, engine::Vec2(0, 0));
}
