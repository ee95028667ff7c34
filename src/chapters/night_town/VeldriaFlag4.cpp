/*
 * Lets the player paint a surface with the red brush and, after enough strokes, plays the scene
 * that follows. Touch methods turn finger movement into paint and count the segments; update, run
 * each frame, checks that count and keeps the brush picture at the finger. Reaching the limit
 * calls close, which fades in the red, removes the brush and hands over to pushCow for the cow,
 * the zoom and the fall in the dark. The finished flag stops painting from then on, and counted
 * references keep the layer alive through the delayed steps.
 */
#include "chapters/night_town/VeldriaFlag4.h"

#include "chapters/night_town/Cow3.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color4F.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/DrawNode.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
const engine::Color4F PAINT(79.0f / 255.0f, 5.0f / 255.0f, 18.0f / 255.0f, 1.0f);
constexpr float RED_FADE = 1.0f;
constexpr float RED_WAIT = 1.0f;
constexpr float COW_SCENE = 9.5f;
constexpr float ZOOM_TIME = 2.0f;
constexpr float ZOOM_SCALE = 2.0f;
constexpr float ZOOM_RATE = 2.0f;
constexpr float ZOOM_WAIT = 1.0f;
constexpr float BLACK_FADE = 1.0f;
constexpr float BLACK_HOLD = 1.0f;
constexpr float BLACK_AFTER = 2.0f;
constexpr float DOWN_MAN_DELAY = 1.0f;
// The brush picture hangs this far below and right of the finger.
constexpr float BRUSH_DX = 50.0f;
constexpr float BRUSH_DY = -50.0f;
// The band limits the brush picture, not the finger: with the picture 50 lower, the finger's own y
// must lie between 200 and 1150.
constexpr float BRUSH_BAND_LOW = 150.0f;
constexpr float BRUSH_BAND_HIGH = 1100.0f;
}  // namespace

VeldriaFlag4* VeldriaFlag4::create() { return engine::finishCreate(new VeldriaFlag4()); }

// Memos stay off for the layer's whole life; the destructor turns them on again, which happens
// only after the closing scene has let go of its last reference.
VeldriaFlag4::VeldriaFlag4() { MemoManager::getInstance()->memoEnabled = false; }

VeldriaFlag4::~VeldriaFlag4() {
    MemoManager::getInstance()->memoEnabled = true;
    // update may have left the item hidden while the brush picture was showing.
    ItemManager::getInstance()->setVisible(ItemIds::RED_BRUSH, true);
    unscheduleUpdate();
}

void VeldriaFlag4::loadLayer() {}
void VeldriaFlag4::mix() {}
bool VeldriaFlag4::canMix() { return false; }

bool VeldriaFlag4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}, {mainSurface, "main"}, {red, "red"}})) return false;
    endCloseUp();
    // Started last, because update uses the action widget that requireWidgets has to find first.
    scheduleUpdate();
    return true;
}

bool VeldriaFlag4::inArea(const engine::Vec2& p) {
    // The edges themselves are outside, so a point held on the border in touchMoved would not pass
    // this test.
    return p.x > AREA_LEFT && p.x < AREA_RIGHT && p.y > AREA_BOTTOM && p.y < AREA_TOP;
}

bool VeldriaFlag4::brushSelected() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::RED_BRUSH &&
           !MemoManager::getInstance()->memoOpen;
}

// brushShown dates from the last update, so a brush that was on screen still paints until the next
// frame, even if the selection has changed meanwhile.
bool VeldriaFlag4::brushReady() const { return brushShown || brushSelected(); }

void VeldriaFlag4::touch(const engine::Vec2& point) {
    CloseUpLayer::touch(point);
    currentPoint = engine::Vec2(point.x - SHIFT_X, point.y - SHIFT_Y);
    touchStart = currentPoint;
}

void VeldriaFlag4::touchMoved(const engine::Vec2& point) {
    CloseUpLayer::touchMoved(point);
    touching = true;
    const engine::Vec2 c(point.x - SHIFT_X, point.y - SHIFT_Y);
    currentPoint = c;
    // A new touch has no previous point, so its first move only records one and the second is the
    // first that can draw.
    const bool hasPrevious = !(previousPoint.x == NO_POINT.x && previousPoint.y == NO_POINT.y);
    const bool moved = !(touchStart.x == c.x && touchStart.y == c.y);
    if (!finished && hasPrevious && moved && inArea(c) && brushReady()) {
        engine::DrawNode* segment = engine::DrawNode::create();
        segment->drawSegment(previousPoint, c, SEGMENT_RADIUS, PAINT);
        mainSurface->addChild(segment, PAINT_Z);
        // Segments alone count towards the end; the dots of touchEnded do not.
        strokeCount += 1.0f;
    }
    previousPoint = c;
    // Held on the area's border, so a finger coming back starts its segment there.
    if (previousPoint.y > AREA_TOP) previousPoint.y = AREA_TOP;
    if (previousPoint.y < AREA_BOTTOM) previousPoint.y = AREA_BOTTOM;
    if (previousPoint.x < AREA_LEFT) previousPoint.x = AREA_LEFT;
    if (previousPoint.x > AREA_RIGHT) previousPoint.x = AREA_RIGHT;
}

void VeldriaFlag4::touchEnded(const engine::Vec2& point) {
    CloseUpLayer::touchEnded(point);
    touching = false;
    // Leaves a dot where the finger lifts, so a plain tap paints too. The area test uses the last
    // recorded point, while the dot goes to the point where the touch ended.
    if (!finished && inArea(currentPoint) && brushReady()) {
        engine::DrawNode* dot = engine::DrawNode::create();
        dot->drawDot(engine::Vec2(point.x - SHIFT_X, point.y - SHIFT_Y), DOT_RADIUS, PAINT);
        mainSurface->addChild(dot, PAINT_Z);
    }
    currentPoint = NO_POINT;
    // Cleared so that the next touch does not draw a line from the end of this one.
    previousPoint = NO_POINT;
}

void VeldriaFlag4::update(float) {
    // The rest of this frame's step still runs after the end; later frames have no update.
    if (!finished && touching && strokeCount >= STROKES_TO_FINISH) {
        close();
        unscheduleUpdate();
    }
    const engine::Vec2 q(currentPoint.x + BRUSH_DX, currentPoint.y + BRUSH_DY);
    brushShown = brushSelected() && q.y > BRUSH_BAND_LOW && q.y < BRUSH_BAND_HIGH;
    action->setVisible(brushShown);
    if (brushShown) action->setPosition(q);
    // The item and the picture at the finger take turns, so the brush is not seen in both places.
    ItemManager::getInstance()->setVisible(ItemIds::RED_BRUSH, !brushShown);
}

void VeldriaFlag4::close() {
    if (finished) return;
    // Set before anything else, so that neither another call nor a further touch can start the
    // ending again or add paint.
    finished = true;
    action->setVisible(false);
    GameManager::getInstance()->createTouchBlockLayer(END_BLOCK);
    GameManager::getInstance()->hiddenButtons(END_BLOCK);
    // With the brush deselected, the rest of the running update finds none selected and keeps the
    // picture hidden.
    ItemManager::getInstance()->resetCurrentItemType();
    // The callbacks run seconds later and use this layer; the reference keeps it alive until the
    // action is done.
    engine::RefPtr<VeldriaFlag4> self(this);
    red->runAction(engine::Sequence::create(engine::FadeIn::create(RED_FADE), engine::DelayTime::create(RED_WAIT),
                                            engine::CallFunc::create([self] {
                                                self->action->setVisible(false);
                                                ItemManager::getInstance()->removeItem(ItemIds::RED_BRUSH);
                                                SceneManager::getInstance()->fade([self] { self->pushCow(); });
                                            })));
}

// Timed from the cow's entry: the zoom starts at 9.5 seconds, the black starts at 10.5 and is full
// at 11.5 as the zoom ends, the layer goes at 12.5, and the black lifts from 14.5 to 15.5.
void VeldriaFlag4::pushCow() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    game->addObjectLayer(Cow3::create());
    engine::RefPtr<VeldriaFlag4> self(this);
    // Run on the game scene and not on this layer, which lies beneath the cow by now.
    game->runAction(engine::Sequence::create(engine::DelayTime::create(COW_SCENE), engine::CallFunc::create([self, game] {
        // Step C: the zoom, then the black overlay with the fall.
        self->front()->runAction(engine::EaseInOut::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
        self->runAction(engine::Sequence::create(engine::DelayTime::create(ZOOM_WAIT), engine::CallFunc::create([self, game] {
            engine::ui::ImageView* white = game->white;
            if (!white) return;
            // The overlay is tinted black here, so the same fade-in darkens the screen.
            white->setColor(engine::Color3B(0, 0, 0));
            white->runAction(engine::Sequence::create(
                engine::FadeIn::create(BLACK_FADE), engine::DelayTime::create(BLACK_HOLD),
                engine::CallFunc::create([self, game] {
                    // Taken away behind the full black, so the player does not see the change, and
                    // only if this layer is on top again by then.
                    game->removeObjectLayerIfTop(self.get());
                    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, 1.0f);
                    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f, DOWN_MAN_DELAY);
                }),
                engine::DelayTime::create(BLACK_AFTER), engine::FadeOut::create(BLACK_FADE)));
        })));
    })));
    // The painted flag alone from now on.
    mainSurface->removeFromParent();
    // The touch methods use this pointer only while finished is false, and close has set it
    // already, so they do not meet the null.
    mainSurface = nullptr;
}
