/*
 * Plays a timed ball rally inside a close-up and leads on to other close-ups by what the picture
 * shows. loadLayer() sets the picture from saved progress and starts the rally; shootWing() then
 * poses the woman and shot() launches the ball with parallel actions and a physics velocity. While
 * the ball grows, update() compares its scale with the window and looks for a finger kept by the
 * touch handlers. A hit goes through returnWing() back to shootWing(), or to win() on the fourth;
 * growth that runs to its end calls miss(). The inherited time field holds the number of returns,
 * which returns() reads as an integer.
 */
#include "chapters/beach/BeachView19.h"

#include "app/NativeLauncher.h"
#include "chapters/beach/BeachFloorBall19.h"
#include "chapters/beach/BeachFloorScoop19.h"
#include "chapters/beach/BeachNet19.h"
#include "chapters/beach/DolphinJumps.h"
#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
const DolphinJumps::Form BEACH_DOLPHINS{.frameInterval = 0.6f, .rise = 50.0f, .fadeIn = 0.2f, .fadeOut = 0.2f,
                                        .rest = 0.8f};

constexpr float BODY_RADIUS = 0.25f;
constexpr float BODY_DENSITY = 10.0f;
constexpr float BODY_RESTITUTION = 0.5f;
constexpr float BODY_FRICTION = 10.0f;
constexpr float BODY_MASS = 50.0f;
constexpr float STAR_RAISE = 150.0f;
constexpr float STAR_SCALE = 0.5f;
constexpr float HIT_VOLUME = 0.2f;
constexpr float WIN_FADE = 0.2f;

// Without a body this does nothing, so the first serve has to create the body before shot() sets a
// speed.
void setVelocity(engine::Node* node, const engine::Vec2& velocity) {
    if (engine::PhysicsBody* body = node->getPhysicsBody()) body->setVelocity(velocity);
}
}  // namespace

BeachView19* BeachView19::create() { return engine::finishCreate(new BeachView19()); }

bool BeachView19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"},
                         {ball, "ball"},
                         {broken, "broken"},
                         {scoop, "scoop"},
                         {ballOnly, "ball_only"},
                         {woman, "woman"},
                         {ready, "1"},
                         {playBack2, "2"},
                         {playBack3, "3"},
                         {serving, "4"},
                         {wonPicture, "5"},
                         {dolphins[0], "iruka1"},
                         {dolphins[1], "iruka2"},
                         {dolphins[2], "iruka3"}}))
        return false;
    BeachView19* self = this;
    setWidgetEvent(touchSpot, [self] { self->junction(); });
    // The jumps do not depend on progress, so they start once here and not in loadLayer(), which
    // may run again.
    action();
    endCloseUp();
    return true;
}

// The order of the tests matters: after the win the scoop comes first, and the net is reached only
// once the scoop is gone. With the ball pumped up but the rally not won, neither wonPicture nor
// broken is visible and a tap leads nowhere.
void BeachView19::junction() {
    if (wonPicture->isVisible() && scoop->isVisible()) {
        showNextLayer(BeachFloorScoop19::create());
    } else if (wonPicture->isVisible()) {
        showNextLayer(BeachNet19::create());
    } else if (broken->isVisible()) {
        showNextLayer(BeachFloorBall19::create());
    }
}

void BeachView19::loadLayer() {
    const bool won = ProgressManager::isComplete(ConditionIds::RALLY_WON);
    const bool pumped = ProgressManager::isUsed(ItemIds::BEACH_AIR_PUMP);
    woman->setVisible(!won);
    wonPicture->setVisible(won);
    broken->setVisible(!pumped);
    scoop->setVisible(!ProgressManager::isGot(ItemIds::SCOOP));
    ball->setVisible(pumped && !won);
    // The flag is set before the delay starts, so a redraw during the wait cannot queue a second
    // serve.
    if (woman->isVisible() && pumped && !rallyStarted) {
        rallyStarted = true;
        BeachView19* self = this;
        after(SERVE_DELAY, [self] { self->shootWing(); });
    }
}

// The handlers only record the latest point; update() decides whether it counts. (0, 0) stands for
// no finger, so lifting or cancelling must restore it.
void BeachView19::touch(const engine::Vec2& point) { fingerPoint = point; }
void BeachView19::touchMoved(const engine::Vec2& point) { fingerPoint = point; }
void BeachView19::touchEnded(const engine::Vec2&) { fingerPoint = engine::Vec2(0, 0); }
void BeachView19::touchCanceled(const engine::Vec2&) { fingerPoint = engine::Vec2(0, 0); }

void BeachView19::setupObejct(engine::ui::Widget* widget, int category, int collision, int contact) {
    // The radius follows the widget's scale at the time of the call: a width of 200 at scale 1
    // gives 0.25 * 200 * 1 = 50. The first serve therefore creates the body before shot() shrinks
    // the ball to SHOT_SCALE.
    const float radius = BODY_RADIUS * widget->getContentSize().width * widget->getScaleX();
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(
        radius, engine::PhysicsMaterial(BODY_DENSITY, BODY_RESTITUTION, BODY_FRICTION), engine::Vec2(0, 0));
    if (!body) {
        engine::log("%s: no body for %s", LAYER_NAME, widget->getName().c_str());
        return;
    }
    body->setDynamic(true);
    body->setMass(BODY_MASS);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    widget->setPhysicsBody(body);
}

void BeachView19::shootWing() {
    BeachView19* self = this;
    // Zero returns means the opening serve, which takes 2 s of poses before the ball flies. After
    // a return the ball is already with the woman, so the code below launches it at once and
    // changes the poses during the flight.
    if (returns() == 0) {
        woman->setVisible(false);
        ready->setVisible(true);
        ball->setVisible(false);
        after(1.0f, [self] {
            self->serving->setVisible(true);
            self->ready->setVisible(false);
        });
        after(2.0f, [self] {
            self->serving->setVisible(false);
            self->ready->setVisible(true);
            self->scheduleUpdate();
            // The zero masks leave the body without collisions or contact events; it is there to
            // carry velocity and gravity.
            if (!self->ballOnly->getPhysicsBody()) self->setupObejct(self->ballOnly, 0, 0, 0);
            self->ballOnly->setVisible(true);
            self->shot();
        });
        return;
    }
    const int count = returns();
    // The picture matches the side chosen in returnWing(): returns 1 and 3 went to positive x and
    // show playBack3, return 2 went to negative x and shows playBack2.
    playBack2->setVisible(count == 2);
    playBack3->setVisible(count == 1 || count == 3);
    ready->setVisible(false);
    after(1.0f, [self] {
        self->serving->setVisible(false);
        self->ready->setVisible(false);
    });
    // This ends before the next call can come, since the ball's way back alone takes at least 2.5
    // s.
    after(2.0f, [self] {
        self->playBack2->setVisible(false);
        self->playBack3->setVisible(false);
        self->ready->setVisible(true);
    });
    shot();
}

void BeachView19::shot() {
    inFlight = true;
    if (!isUpdateScheduled()) scheduleUpdate();
    // Actions of the way back may still run: on a tablet the next shot comes after 2.5 s, while
    // the sideways move and the spin last 3 s. Left running, they would pull the ball off its new
    // start.
    ballOnly->stopAllActions();
    ballOnly->setPosition(engine::Vec2(SHOT_X, SHOT_Y));
    setVelocity(ballOnly, engine::Vec2(0, 0));
    ballOnly->setScale(SHOT_SCALE);
    SceneManager::getInstance()->setGravity(engine::Vec2(0, GRAVITY), WORLD_SPEED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BEACH_BALL, 1.0f);
    ballOnly->runAction(engine::RotateTo::create(FLIGHT_TIME, SPIN));
    setVelocity(ballOnly, engine::Vec2(0, SHOT_SPEED));
    BeachView19* self = this;
    // Reaching full scale is what counts as a miss, so miss() hangs on the end of the growth. A
    // return in time must stop this sequence.
    ballOnly->runAction(
        engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(FLIGHT_TIME, WINDOW_HIGH), EASE_RATE),
                                 engine::CallFunc::create([self] { self->miss(); })));
    ballOnly->runAction(engine::MoveBy::create(FLIGHT_TIME, engine::Vec2(0, SHOT_DROP)));
}

void BeachView19::update(float) {
    if (time < 0.0f) return;
    const float scale = ballOnly->getScaleX();
    // Both bounds are strict: 2.5 and 3.0 themselves do not count. After a miss the ball rests at
    // 3.0, so the upper bound also keeps a late finger from returning it. The finger's place is
    // not compared with the ball's.
    if (fingerPoint != engine::Vec2(0, 0) && scale > WINDOW_LOW && scale < WINDOW_HIGH && inFlight) {
        // Cleared first, so that one flight gives one return however many frames the finger stays
        // down.
        inFlight = false;
        // Counted before returnWing(), which reads the new number: the first return arrives there
        // as 1 and the fourth as 4, equal to WINNING_RETURNS.
        time += 1.0f;
        returnWing();
    }
}

void BeachView19::returnWing() {
    // This also removes the pending call of miss() at the end of the growth.
    ballOnly->stopAllActions();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BEACH_BALL, 1.0f);
    BeachView19* self = this;
    if (returns() < WINNING_RETURNS) {
        // Odd returns give +200 and even ones -200, so the three that are played back go to +x, -x
        // and +x.
        const float side = returns() % 2 == 1 ? 1.0f : -1.0f;
        ballOnly->runAction(engine::MoveBy::create(BACK_TIME, engine::Vec2(BACK_SIDEWAYS * side, 0)));
        ballOnly->runAction(engine::RotateTo::create(BACK_TIME, SPIN));
        setVelocity(ballOnly, engine::Vec2(0, 0));
        setVelocity(ballOnly, engine::Vec2(0, BACK_SPEED));
        const float back = NativeLauncher::isTablet() ? TABLET_BACK_TIME : BACK_TIME;
        ballOnly->runAction(engine::EaseOut::create(engine::ScaleTo::create(back, SHOT_SCALE), EASE_RATE));
        after(back, [self] { self->shootWing(); });
        return;
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(LANDING_TIME);
    // With the body no longer dynamic, gravity cannot pull the ball away from the path of the
    // MoveTo below.
    if (engine::PhysicsBody* body = ballOnly->getPhysicsBody()) body->setDynamic(false);
    ballOnly->runAction(engine::EaseOut::create(engine::ScaleTo::create(LANDING_TIME, SHOT_SCALE), EASE_RATE));
    ballOnly->runAction(engine::Sequence::create(engine::MoveTo::create(LANDING_TIME, engine::Vec2(LANDING_X, LANDING_Y)),
                                                 engine::CallFunc::create([self] { self->win(); })));
}

void BeachView19::win() {
    touchSpot->setVisible(true);
    ballOnly->runAction(engine::FadeOut::create(WIN_FADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB2, HIT_VOLUME);
    // The saved condition makes later openings show the won picture and keeps loadLayer() from
    // starting another rally.
    ProgressManager::getInstance()->complateCondition(ConditionIds::RALLY_WON);
    wonPicture->setVisible(true);
    ready->setVisible(false);
}

void BeachView19::miss() {
    // The closing timer starts first; the star, the sound and the falling ball fill the second
    // until the close-up goes.
    close();
    GameManager::getInstance()->showParticle(ballOnly->getPosition() + engine::Vec2(0, STAR_RAISE),
                                             Constants::Particle::STAR, STAR_SCALE, true);
    GameManager::getInstance()->beginIgnoringInteractionEvents(MISS_CLOSE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, 1.0f);
    // Gravity and speed are set on the scene and not on this layer, so shot()'s values are
    // replaced here. With no gravity and no velocity, the MoveBy below alone lowers the ball.
    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1.0f);
    setVelocity(ballOnly, engine::Vec2(0, 0));
    ballOnly->runAction(engine::MoveBy::create(MISS_CLOSE, engine::Vec2(0, SHOT_DROP)));
}

void BeachView19::close() { closeAfter(MISS_CLOSE); }

void BeachView19::action() {
    DolphinJumps::together(this, {dolphins[0], dolphins[1], dolphins[2]}, BEACH_DOLPHINS);
}
