/*
 * Turns finger movement into ink and counts the segments. touch and touchMoved store the shifted
 * finger position, touchMoved draws from the previous point to the new one, and update moves the
 * pen picture and checks the count. When enough is drawn, update calls mix, which uses up the
 * inked pen and closes the layer after a short fade. While the register exists the memo is
 * disabled, and the destructor enables it again.
 */
#include "chapters/night_town/Paper2.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color4F.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/DrawNode.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float AREA_BOTTOM = 450.0f;
constexpr float AREA_TOP = 880.0f;
constexpr float AREA_LEFT = 140.0f;
constexpr float AREA_RIGHT = 490.0f;
constexpr float CLAMP_BOTTOM = 490.0f;
constexpr float CLAMP_RIGHT = 560.0f;
constexpr float PEN_LIFT = 200.0f;
constexpr float PEN_MIN_Y = 80.0f;
constexpr float PEN_MAX_Y = 1100.0f;
constexpr float PEN_OFFSET_Y = 35.0f;
const engine::Color4F INK(0.0f, 0.0f, 0.0f, 1.0f);

int selected() { return ItemManager::getInstance()->getCurrentItemType(); }
bool memoOpen() { return MemoManager::getInstance()->memoOpen; }
}  // namespace

// Marks that no finger is down. Its y of -100 becomes -300 after PEN_LIFT, below PEN_MIN_Y, so the
// pen is hidden as well.
const engine::Vec2 Paper2::NO_POINT(0.0f, -100.0f);

Paper2::Paper2() { MemoManager::getInstance()->memoEnabled = false; }

Paper2::~Paper2() {
    MemoManager::getInstance()->memoEnabled = true;
    // update hides a pen's icon while the pen picture shows; closing in that state must not leave
    // the icon hidden.
    ItemManager::getInstance()->setVisible(ItemIds::WING_PEN_INK, true);
    ItemManager::getInstance()->setVisible(ItemIds::WING_PEN, true);
    unscheduleUpdate();
}

Paper2* Paper2::create() { return engine::finishCreate(new Paper2()); }

bool Paper2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{base, "base"}, {action, "action"}})) return false;
    endCloseUp();
    scheduleUpdate();
    return true;
}

bool Paper2::inWritingArea(const engine::Vec2& p) {
    return p.y > AREA_BOTTOM && p.y < AREA_TOP && p.x > AREA_LEFT && p.x < AREA_RIGHT;
}

// penShown also holds for the pen without ink, which is why the callers test for the inked pen as
// well.
bool Paper2::inkReady() const { return penShown || (selected() == ItemIds::WING_PEN_INK && !memoOpen()); }

void Paper2::touch(const engine::Vec2& point) {
    currentPoint = engine::Vec2(point.x - SHIFT, point.y - SHIFT);
    touchStartPoint = currentPoint;
}

void Paper2::touchMoved(const engine::Vec2& point) {
    touching = true;
    const engine::Vec2 c(point.x - SHIFT, point.y - SHIFT);
    currentPoint = c;
    // The first move after a touch only stores a point, since previousPoint is still NO_POINT;
    // segments can start with the second.
    if (!(previousPoint == NO_POINT) && !(touchStartPoint == c) && inWritingArea(c) && inkReady() &&
        selected() == ItemIds::WING_PEN_INK) {
        auto* ink = engine::DrawNode::create(2.0f);
        ink->drawSegment(previousPoint, c, INK_RADIUS, INK);
        base->addChild(ink, INK_Z);
        strokeCount += 1.0f;
    }
    previousPoint = c;
    // After clamping, y lies between 490 and 880, so a stored point can't equal NO_POINT. A finger
    // at y 1000 is stored as 880, and its line back into the area starts at that edge.
    if (previousPoint.y > AREA_TOP) previousPoint.y = AREA_TOP;
    if (previousPoint.y < CLAMP_BOTTOM) previousPoint.y = CLAMP_BOTTOM;
    if (previousPoint.x < AREA_LEFT) previousPoint.x = AREA_LEFT;
    if (previousPoint.x > CLAMP_RIGHT) previousPoint.x = CLAMP_RIGHT;
}

void Paper2::touchEnded(const engine::Vec2& point) {
    touching = false;
    auto* dot = engine::DrawNode::create(2.0f);
    dot->drawDot(engine::Vec2(point.x - SHIFT, point.y - SHIFT), INK_RADIUS, INK);
    if (inWritingArea(currentPoint) && inkReady() && selected() == ItemIds::WING_PEN_INK) base->addChild(dot, INK_Z);
    currentPoint = NO_POINT;
    previousPoint = NO_POINT;
}

void Paper2::update(float) {
    // The count carries over between touches: 70 segments and then 50 reach 120. touching is set
    // by a move and cleared on release, so acceptance comes during a drag.
    if (touching && strokeCount >= STROKES_NEEDED && !signedUp) {
        mix();
        unscheduleUpdate();
    }
    // For a stored y of 700, q.y is 500, which lies between 80 and 1100, and the pen is placed at
    // 535, 165 below that point.
    const engine::Vec2 q(currentPoint.x, currentPoint.y - PEN_LIFT);
    const int item = selected();
    penShown = (item == ItemIds::WING_PEN || item == ItemIds::WING_PEN_INK) && q.y > PEN_MIN_Y && q.y < PEN_MAX_Y &&
               !memoOpen();
    action->setVisible(penShown);
    action->setPosition(engine::Vec2(q.x, q.y + PEN_OFFSET_Y));
    if (item == ItemIds::WING_PEN)
        ItemManager::getInstance()->setVisible(ItemIds::WING_PEN, !penShown);
    else
        ItemManager::getInstance()->setVisible(ItemIds::WING_PEN_INK, !penShown);
}

void Paper2::mix() {
    if (signedUp) return;
    signedUp = true;
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    manager->hiddenButtons();
    ItemManager::getInstance()->setVisible(ItemIds::WING_PEN_INK, true);
    ItemManager::getInstance()->setVisible(ItemIds::WING_PEN, true);
    ItemManager::getInstance()->removeItem(ItemIds::WING_PEN_INK);
    if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->hiddenButtons();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PENCIL, 1.0f, PENCIL_DELAY);
    // Keeps the layer alive through the 2 seconds of fade and hold, since the callback calls close
    // on it.
    engine::RefPtr<Paper2> self(this);
    action->runAction(engine::Sequence::create(engine::FadeOut::create(PEN_FADE), engine::DelayTime::create(PEN_HOLD),
                                               engine::CallFunc::create([self] { self->close(); })));
}

void Paper2::close() {
    SceneManager::getInstance()->fade([] {
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayer();
    });
}
