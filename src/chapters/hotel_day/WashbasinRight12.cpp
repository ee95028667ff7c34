/*
 * Sets up the shared cabinet door, puts the glass behind it as a pick-up and, if the scene draws
 * the glass, starts an endless glint over it.
 */
#include "chapters/hotel_day/WashbasinRight12.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"

WashbasinRight12* WashbasinRight12::create() { return engine::finishCreate(new WashbasinRight12()); }

bool WashbasinRight12::init() {
    if (!beginCabinet(LAYER_NAME)) return false;
    // The glint runs where the scene file draws the glass, before the pick-up's binding hides a
    // glass already taken.
    const engine::Node* glass = doorList.front()->getChildByName("item");
    const bool drawn = glass && glass->isVisible();
    if (!holdItem(ItemIds::WASHBASIN_GLASS)) return false;
    slide = findNode<engine::ui::Widget>(itemWidget, "slide", layerFile);
    if (!slide) return false;
    if (drawn) {
        engine::Node* glint = slide;
        // One round lasts 1.35 s: 50 points to the right in 0.35 s, gathering speed, then a 1 s
        // rest. The jump back by the same 50 is needed because MoveBy is relative; without it the
        // glint would drift further each round.
        slide->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveBy::create(SLIDE_TIME, engine::Vec2(SLIDE_LENGTH, 0)), SLIDE_RATE),
            engine::DelayTime::create(SLIDE_REST),
            engine::CallFunc::create([glint] { glint->setPositionX(glint->getPositionX() - SLIDE_LENGTH); }))));
    }
    endCloseUp();
    return true;
}
