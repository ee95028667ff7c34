/*
 * Loops a glint across the shard from the moment the item is set up, with no further calls needed.
 */
#include "ui/BrokenGlass.h"

#include "engine/actions/Actions.h"

namespace {
constexpr float SWEEP = 1.5f;
constexpr float REST = 1.5f;
constexpr float SWEEP_RATE = 4.0f;
constexpr float SWEEP_LENGTH = 250.0f;
constexpr float RESTART_X = 100.0f;
}  // namespace

BrokenGlass* BrokenGlass::createWithItemType(ItemType type) { return finishItem(new BrokenGlass(), type); }

bool BrokenGlass::initWithItemType(ItemType type) {
    if (!initItem(type, false)) return false;
    root = loadRoot(LAYER_NAME);
    slide = find(root, "slide", LAYER_NAME);
    if (!slide) return false;
    engine::Node* glint = slide;
    // MoveBy is relative, so without the reset the glint would drift 250 further each round. After
    // the first sweep it runs from x 100 to 350, rests 1.5 s and jumps back.
    slide->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(SWEEP, engine::Vec2(SWEEP_LENGTH, 0)), SWEEP_RATE),
        engine::DelayTime::create(REST), engine::CallFunc::create([glint] { glint->setPositionX(RESTART_X); }))));
    return true;
}
