/*
 * Builds a level's board from its scene, gives the pictures physics bodies by their image files,
 * and turns finger strokes into static segments paid for with ink. setup() starts each attempt
 * from a full pencil; touch(), touchMoved() and touchEnded() draw; lifting the finger from the
 * ball makes it dynamic. From there update() watches for a fall and onContactBegin() for a hazard
 * or the goal, leading to gameOver(), next() or clearAnimation(). The flags drawing, contact and
 * playing gate strokes, contact handling and the running attempt, so a new path has to leave all
 * three in step.
 */
#include "minigames/DrawObjGame.h"

#include <string>

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color4B.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/core/LayerColor.h"
#include "engine/io/TextureCache.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

// Static, so it outlasts a single game: the skip button's callback sets it, incentive() consumes
// it, and the destructor clears whatever is left.
bool DrawObjGame::ClearFlg = false;

namespace {

const char* const PENCIL = "pencil";
const char* const CARD = "black";
const char* const DECORATION = "Image";
const char* const CATCH_PICTURE = "white.jpg";

// The pictures whose textures the game drops when it ends.
const char* const PICTURES[] = {
    "ObjectLayers/Game/Images/DrawObjGame_umi_kani.png",      "ObjectLayers/Game/Images/DrawObjGame_ball.png",
    "ObjectLayers/Game/Images/DrawObjGame_woman_recieve.png", "ObjectLayers/Game/Images/DrawGameObj_kotori.png",
    "ObjectLayers/Game/Images/DrawGameObj_fish_hitode.png",   "ObjectLayers/Game/Images/DrawGameObj_fish_hitode 2.png",
    "ObjectLayers/Game/Images/DrawGameObj_asi.png",           "ObjectLayers/Game/Images/DrawGameObj_goal_tape.png",
};

constexpr float TABLET_SCALE = 0.75f;
constexpr float TOUCH_FACTOR = 1.0461f;
constexpr float SOUND_VOLUME = 1.0f;
constexpr float BODY_MASS = 50.0f;
constexpr float BALL_SPEED_LIMIT = 800.0f;
const engine::Vec2 GRAVITY(0.0f, -550.0f);

// setupObject() compares picture colours with the first three for exact equality, so they act as
// marks in the level scenes: a shade one step off is treated as a plain block.
const engine::Color3B YELLOW(255, 255, 0);
const engine::Color3B LIFT(173, 216, 230);
const engine::Color3B TURN(165, 42, 42);
const engine::Color3B BIRD_TINT(225, 225, 225);
const engine::Color4B SEGMENT_COLOUR(166, 166, 166, 255);
constexpr engine::PhysicsMaterial BOUNCY(0.1f, 5.0f, 0.5f);
constexpr engine::PhysicsMaterial GOAL_MATERIAL(10.0f, 0.0f, 0.5f);
constexpr engine::PhysicsMaterial SEGMENT_MATERIAL(0.1f, 1.0f, 0.1f);

// LIFT_TIME is the time for one way, up or down; a full lift cycle takes twice as long.
constexpr float LIFT_TIME = 5.0f;
constexpr float TURN_TIME = 3.0f;
constexpr float BIRD_FLIGHT = 5.0f;
constexpr float BIRD_REST = 2.0f;
constexpr float PHONE_FLIGHT = 760.0f;
constexpr float TABLET_FLIGHT = 970.0f;
// On phones a bird flies 760 from one of these: 690 - 760 ends at -70 and -50 + 760 ends at 710.
constexpr float BIRD_LEFT_START = -50.0f;
constexpr float BIRD_RIGHT_START = 690.0f;

// The drawn line is 5 wide but its body only 2, so the ball rests slightly inside the visible
// edge.
constexpr float SEGMENT_WIDTH = 5.0f;
constexpr float SEGMENT_BODY_WIDTH = 2.0f;
constexpr int SEGMENT_Z = 21;
constexpr float BLINK = 0.1f;
constexpr unsigned BLINKS = 3;
constexpr float CARD_DELAY = 1.0f;
// Used both for the touch block and for the delay before gameOver(), so input stays blocked until
// the loss is handled.
constexpr float HAZARD_BLOCK = 1.0f;
constexpr float GAME_OVER_BLOCK = 3.0f;
constexpr float CLEAR_TIME = 3.0f;

}  // namespace

DrawObjGame* DrawObjGame::create() { return engine::finishCreate(new DrawObjGame()); }

DrawObjGame::DrawObjGame() : PhysicsGameLayer(LEVEL_KEY, LEVEL_FILE_PREFIX) {}

// A skip request never outlives the game it was made for.
DrawObjGame::~DrawObjGame() {
    auto& textures = engine::TextureCache::getInstance();
    for (const char* picture : PICTURES) textures.removeTextureForKey(picture);
    ClearFlg = false;
}

bool DrawObjGame::init() {
    if (!GameLayer::init()) return false;
    maxLevel = MAX_LEVEL;
    if (!startMiniGame(LAYER_NAME, ConditionIds::LINE_DRAWING_TUTORIAL_SEEN, FIRST_PAGE_SENTENCE, false, [this] {
            removeTutorialLayer();
            drawing = true;
        })) {
        return false;
    }
    // The result is kept until the pencil has been looked up too, and one test then covers
    // everything the lines below dereference. Nothing may use retry, the buttons or the pencil
    // before it.
    const bool found = findLevelNodes(LAYER_NAME);
    pencil = findNode<engine::ui::Widget>(gameRoot, PENCIL, LAYER_NAME);
    if (!found || !pencil || !restartButton || !hintButton) return false;

    level = readStoredLevel();
    // Strokes are children of base, and touches are converted with base's scale, so drawing
    // follows the finger at 0.75 as well.
    if (NativeLauncher::isTablet()) {
        views.at(0)->setScale(TABLET_SCALE);
        base->setScale(TABLET_SCALE);
    }
    adjusumentBarSize("SlidePuzzle");
    show();

    bindRetry(retry);
    const float buttonsY = restartButton->getPositionY();
    bindSelect(buttonsY, [this] { showLevelSelect(); });
    // The story builds its level at once. The replay opens the panel instead, and its board is
    // built when a chosen number goes through restart().
    if (!bonus) {
        if (level > 2) drawing = contact = true;
        setup();
    } else {
        showLevelSelect();
    }
    if (level == 1) {
        startTutorial(ProgressManager::isComplete(ConditionIds::LINE_DRAWING_TUTORIAL_SEEN),
                      [this] { drawing = contact = true; });
    }
    // The flag has to be set before the call, because incentive() returns at once without it.
    bindSkip(buttonsY, [this] {
        ClearFlg = true;
        incentive();
    });
    pencil->setPositionY(buttonsY);
    return true;
}

// Serves the first build and every rebuild, so it must undo whatever the last attempt left: the
// stopped update, a blinking or drained pencil, old strokes and the old ball pointer.
void DrawObjGame::setup() {
    MiniGameHelper::stopBoardSteps({this});
    level = getBuildLevel();
    scheduleUpdate();
    // An empty pencil may still be blinking; stopping that halfway through a fade would leave it
    // half transparent, hence the opacity reset. The height is the ink store itself, so setting it
    // to 200 refills the pencil.
    pencil->stopAllActions();
    pencil->setOpacity(255);
    pencil->setContentSize(engine::Size(pencil->getContentSize().width, INK));
    // Levels 1 and 2 wait for the story's tutorial pages; the replay shows none.
    if (level > 2 || bonus) drawing = true;
    playing = true;
    blackOverlay->setOpacity(0);

    // No "root" under base means this is the first build and there is nothing to clear. Strokes
    // hang on base beside the root, so they are taken off one by one.
    if (base->getChildByName("root")) {
        removeAll();
        for (engine::Node* segment : segments) segment->removeFromParent();
        segments.clear();
    }
    pointCount = 0;
    currentPoint = engine::Vec2(0, 0);
    // The old ball went with the old board. Null also covers a level without a ball: update(),
    // showTutorial() and stopAttempt() test for it.
    ball = nullptr;

    engine::Node* root = loadLevel(base, level, DECORATION);
    if (!root) return;
    // A copy: bodies and actions are added while the list is walked.
    const engine::Vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(child);
        if (!image) {
            engine::log("DrawObjGame: level %d: \"%s\" is no picture and plays no part", level, child->getName().c_str());
            continue;
        }
        // The image path decides the role, not the node's name. A picture matching none of the
        // four paths becomes a block, so renaming an image file without its constant would turn a
        // crab or a goal into an obstacle.
        const std::string& file = image->getRenderFile();
        engine::log("%s", file.c_str());
        if (file == BALL) {
            setupObject(image, Category::Ball, Collision::Ball, Contact::Ball);
            bindBall(image);
        } else if (file == GOAL) {
            setupGoal(image);
        } else if (file == CRAB) {
            setupObject(image, Category::Enemy, Collision::Enemy, Contact::Enemy);
        } else if (file == BIRD) {
            setupObject(image, Category::Bird, Collision::Bird, Contact::Bird);
        } else {
            setupObject(image, Category::Block, Collision::Block, Contact::Block);
        }
    }
    showTutorial();
}

// Makes the ball the release button. A press stops drawing so that the same finger leaves no
// stroke; a cancelled press gives drawing back and releases nothing.
void DrawObjGame::bindBall(engine::ui::ImageView* node) {
    ball = node;
    ball->setTouchEnabled(true);
    ball->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        switch (type) {
            case engine::ui::Widget::TouchEventType::BEGAN:
                drawing = false;
                break;
            case engine::ui::Widget::TouchEventType::CANCELED:
                drawing = true;
                break;
            case engine::ui::Widget::TouchEventType::ENDED:
                drawing = true;
                // One release per attempt: the next setup() binds a new ball that can be touched
                // again. Drawing goes on, so lines can still be added while the ball rolls.
                ball->setTouchEnabled(false);
                if (ball->getPhysicsBody()) ball->getPhysicsBody()->setDynamic(true);
                SceneManager::getInstance()->setGravity(GRAVITY, 1.0f);
                // From here onContactBegin() acts on what the ball meets.
                contact = true;
                break;
            case engine::ui::Widget::TouchEventType::MOVED:
                break;
        }
    });
}

// Creates the body first, then any motion, then attaches the body. Each body starts static, the
// ball included, which is why it hangs in place until tapped.
void DrawObjGame::setupObject(engine::Node* node, int category, int collision, int contactMask) {
    const engine::Size size = node->getContentSize();
    const engine::Color3B colour = node->getColor();
    engine::PhysicsBody* body = nullptr;
    if (category == Category::Ball) {
        body = engine::PhysicsBody::createCircle(size.width / 2);
        if (body) body->setVelocityLimit(BALL_SPEED_LIMIT);
    } else {
        body = engine::PhysicsBody::createBox(size, colour == YELLOW ? BOUNCY : engine::PhysicsMaterial());
    }
    // Leaving here also skips the motion below: the picture stays visible but still, and the ball
    // passes through it.
    if (!body) {
        engine::log("DrawObjGame: level %d: \"%s\" of size %.0f x %.0f gets no body", level, node->getName().c_str(),
                    static_cast<double>(size.width), static_cast<double>(size.height));
        return;
    }
    if (category == Category::Block && colour == LIFT) {
        // The node's tag is the travel distance: 120 goes up 120 in 5 s and back in 5 s, a
        // negative tag starts downwards, and 0 stays put.
        const float lift = static_cast<float>(node->getTag());
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(LIFT_TIME, engine::Vec2(0, lift)),
                                     engine::MoveBy::create(LIFT_TIME, engine::Vec2(0, -lift)))));
    } else if (category == Category::Block && colour == TURN) {
        // Here the tag counts quarter turns per 3 s: 2 turns 180 degrees, or 60 degrees a second,
        // and a negative tag turns the other way.
        node->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(TURN_TIME, static_cast<float>(node->getTag()) * 90.0f)));
    }
    if (category == Category::Bird) {
        node->setColor(BIRD_TINT);
        const bool tablet = NativeLauncher::isTablet();
        const float flight = tablet ? TABLET_FLIGHT : PHONE_FLIGHT;
        const float scaleX = node->getScaleX();
        if (!tablet) {
            // Exact comparison: a bird scaled to anything but 1 or -1 keeps the position it has in
            // the scene, as all birds do on tablets.
            if (scaleX == -1.0f) node->setPositionX(BIRD_LEFT_START);
            if (scaleX == 1.0f) node->setPositionX(BIRD_RIGHT_START);
        }
        // The horizontal scale gives direction and length: 1 flies 760 to the left on a phone, -1
        // flies 760 to the right, 0.5 only 380 to the left.
        const float dx = flight * -scaleX;
        engine::Node* bird = node;
        // One cycle is 5 s of flight, 2 s of rest and a jump back by the same dx, so the bird does
        // not drift. The captured pointer is the node running the action, so it is alive whenever
        // the callback fires.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(BIRD_FLIGHT, engine::Vec2(dx, 0)), engine::DelayTime::create(BIRD_REST),
            engine::CallFunc::create([bird, dx] { bird->setPositionX(bird->getPositionX() - dx); }))));
    }
    // The body is attached while the node stands at 0 degrees, and the placed angle is restored
    // afterwards. Keep this order, or tilted pictures are joined to their bodies at an angle.
    const float rotation = node->getRotation();
    node->setRotation(0);
    body->setRotationEnable(true);
    body->setDynamic(false);
    body->setMass(BODY_MASS);
    // For the ball, collision 56 = 8 + 16 + 32 names blocks, strokes and birds, and contact 35 = 1
    // + 2 + 32 names goal, enemy and bird. Blocks and strokes therefore stop it without being
    // reported.
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactMask);
    node->setPhysicsBody(body);
    node->setRotation(rotation);
}

// Builds a cup of two sides and a floor from invisible children, each with its own body, and puts
// a sensor on the goal itself. The walls hold the ball; touching the sensor wins.
void DrawObjGame::setupGoal(engine::ui::ImageView* goal) {
    const engine::Size picture = goal->getContentSize();
    // For a 200 x 200 picture s is 160 x 200. On a phone the sides are then 16 x 120 and the floor
    // 128 x 20, centred at x = 95.
    const engine::Size s(picture.width * 0.8f, picture.height);
    const bool tablet = NativeLauncher::isTablet();
    struct Part {
        engine::Size size;
        engine::Vec2 offset;
    };
    const Part parts[] = {
        tablet ? Part{{0.1f * s.width, 0.5f * s.height + 10}, {10, 88}} : Part{{0.1f * s.width, 0.5f * s.height + 20}, {38, 108}},
        tablet ? Part{{0.1f * s.width, 0.5f * s.height + 10}, {155, 88}}
               : Part{{0.1f * s.width, 0.5f * s.height + 20}, {183, 108}},
        tablet ? Part{{s.width, 0.1f * s.height}, {0.5f * s.width - 5, 40}}
               : Part{{0.8f * s.width, 0.1f * s.height}, {0.5f * s.width + 15, 60}},
    };
    for (const Part& part : parts) {
        auto* wall = engine::ui::ImageView::create(CATCH_PICTURE);
        if (!wall) continue;
        wall->setScale9Enabled(true);
        wall->setContentSize(s);
        wall->setOpacity(0);
        wall->setRotation(0);
        wall->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        wall->setIgnoreAnchorPointForPosition(false);
        goal->addChild(wall);
        engine::PhysicsBody* body = engine::PhysicsBody::createBox(part.size, GOAL_MATERIAL, part.offset);
        if (!body) continue;
        body->setDynamic(false);
        body->setRotationEnable(false);
        body->setMass(BODY_MASS);
        body->setCategoryBitmask(Category::Block);
        body->setCollisionBitmask(Collision::Block);
        body->setContactTestBitmask(Contact::Block);
        wall->setPhysicsBody(body);
    }
    // For the same picture this is 112 x 40. Its collision mask is 0, so the ball is reported but
    // not pushed away.
    engine::PhysicsBody* sensor = engine::PhysicsBody::createBox(engine::Size(0.7f * s.width, 0.2f * s.height),
                                                                 GOAL_MATERIAL, engine::Vec2(0, -15));
    if (!sensor) return;
    sensor->setDynamic(false);
    sensor->setRotationEnable(false);
    sensor->setMass(BODY_MASS);
    sensor->setCategoryBitmask(Category::Goal);
    sensor->setCollisionBitmask(Collision::Goal);
    sensor->setContactTestBitmask(Contact::Goal);
    goal->setPhysicsBody(sensor);
}

void DrawObjGame::showTutorial() {
    engine::Node* root = base->getChildByName("root");
    if (!root) return;
    // Done before looking for a card, so that input also returns on levels that have none.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    auto* card = dynamic_cast<engine::ui::ImageView*>(root->getChildByName(CARD));
    if (!card) return;
    // While the card is up neither a stroke nor the release may start; the callback gives both
    // back. Level 3 passes sentence 69 + 3 = 72.
    if (ball) ball->setTouchEnabled(false);
    blackOverlay->setTouchEnabled(false);
    drawing = false;
    showCard(card, CARD_DELAY, FIRST_PAGE_SENTENCE + level, [this] {
        drawing = true;
        if (ball) ball->setTouchEnabled(true);
    });
}

void DrawObjGame::touch(const engine::Vec2& point) {
    currentPoint = convertTouch(point, base->getScale(), TOUCH_FACTOR);
    // Slot 0 holds the start of the stroke, so the first move is stored in slot 1 and joined to
    // it.
    points[0] = currentPoint;
    offScreenLogged = false;
    emptyLogged = false;
}

void DrawObjGame::touchMoved(const engine::Vec2& point) {
    if (!drawing) return;
    const engine::Vec2 converted = convertTouch(point, base->getScale(), TOUCH_FACTOR);
    // Points off the screen are not stored, so a stroke that leaves and returns is joined straight
    // from its last stored point to the point of return.
    if (!onScreen(converted)) {
        if (!offScreenLogged) {
            engine::log("DrawObjGame: the stroke left the screen at (%.0f, %.0f); nothing is drawn there",
                        static_cast<double>(point.x), static_cast<double>(point.y));
            offScreenLogged = true;
        }
        return;
    }
    // The buffer is full: the stroke stops growing until the finger is lifted.
    if (pointCount + 1 >= POINT_CAPACITY) return;
    currentPoint = converted;
    ++pointCount;
    points[static_cast<size_t>(pointCount)] = currentPoint;
    const engine::Vec2 previous = points[static_cast<size_t>(pointCount - 1)];

    // Tested before drawing, so the last segment may take the height below 50. From 200 down to 50
    // the ink pays for about 150 / 0.06 = 2500 units of line. The refused point is taken back out,
    // keeping pointCount on the last accepted one.
    if (pencil->getContentSize().height < INK_EMPTY) {
        points[static_cast<size_t>(pointCount)] = engine::Vec2(0, 0);
        --pointCount;
        if (!emptyLogged) {
            engine::log("DrawObjGame: no ink left on level %d; the stroke does not grow", level);
            emptyLogged = true;
        }
        // Further moves with an empty pencil arrive while it blinks; without this test each would
        // add another blink. One run lasts 3 x 0.2 = 0.6 s.
        if (pencil->getNumberOfRunningActions() == 0) {
            pencil->runAction(engine::Repeat::create(
                engine::Sequence::create(engine::FadeOut::create(BLINK), engine::FadeIn::create(BLINK)), BLINKS));
        }
        return;
    }
    // A stroke that began off the screen starts at its first point on it.
    if (!onScreen(previous)) return;
    drawSegment(previous, currentPoint);
}

void DrawObjGame::drawSegment(const engine::Vec2& from, const engine::Vec2& to) {
    const float d = Vesk::Common::getDistance(from, to);
    const float angle = Vesk::Common::getAngle(from, to);
    const engine::Size ink = pencil->getContentSize();
    // A segment of length 100 costs 6 units of height. The width stays as it is.
    pencil->setContentSize(engine::Size(ink.width, ink.height - INK_PER_POINT * d));
    // A move that stays on its point has no length to draw.
    if (d <= 0.0f) return;
    auto* segment = engine::LayerColor::create(SEGMENT_COLOUR);
    if (!segment) return;
    // Anchored at the middle of its lower edge, the strip starts exactly at from, and turning it
    // by the angle lays its length d towards to.
    segment->setIgnoreAnchorPointForPosition(false);
    segment->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    segment->setContentSize(engine::Size(SEGMENT_WIDTH, d));
    segment->setPosition(from);
    segment->setRotation(angle);
    base->addChild(segment, SEGMENT_Z);
    if (engine::PhysicsBody* body =
            engine::PhysicsBody::createBox(engine::Size(SEGMENT_BODY_WIDTH, d), SEGMENT_MATERIAL)) {
        body->setCategoryBitmask(Category::Bar);
        body->setCollisionBitmask(Collision::Bar);
        body->setContactTestBitmask(Contact::Bar);
        body->setDynamic(false);
        segment->setPhysicsBody(body);
    }
    segments.pushBack(segment);
}

void DrawObjGame::touchEnded(const engine::Vec2&) {
    if (!drawing) return;
    pencil->setVisible(true);
    ++strokeCount;
    // Clears just the slots in use, 0 to pointCount, and leaves the drawn segments alone.
    for (int i = 0; i <= pointCount; ++i) points[static_cast<size_t>(i)] = engine::Vec2(0, 0);
    pointCount = 0;
}

void DrawObjGame::update(float) {
    if (ball && ball->getPositionY() < FALL_Y) {
        // Stops itself first, so one fall gives one game over.
        unscheduleUpdate();
        gameOver();
    }
}

// Each branch stops update(), so a ball already decided by a contact cannot also lose by falling.
bool DrawObjGame::onContactBegin(engine::PhysicsContact& physicsContact) {
    if (!contact || !playing) return true;
    auto* sounds = SoundManager::getInstance();
    // The mask is 2 + 32 = 34. Both kinds test contacts only against category 4, so the other body
    // is the ball.
    if (nodeWithCategory(physicsContact, Category::Enemy | Category::Bird)) {
        takeDecisiveContact();
        unscheduleUpdate();
        if (ball) ball->setVisible(false);
        sounds->soundEffect(SoundManager::fileName::CRACKER, SOUND_VOLUME);
        GameManager::getInstance()->createTouchBlockLayer(HAZARD_BLOCK);
        MiniGameHelper::afterOnBoard(this, HAZARD_BLOCK, [this] { gameOver(); });
    } else if (nodeWithCategory(physicsContact, Category::Goal)) {
        takeDecisiveContact();
        // Stored while level still holds the solved number; next() raises it.
        saveSolvedLevel();
        unscheduleUpdate();
        // Level 4 ends the story but leads on to 5 in the replay, where only level 12 ends the
        // run.
        if (level == MAX_LEVEL || (level == LAST_STORY_LEVEL && !bonus)) {
            clearAnimation();
        } else {
            next();
        }
        sounds->soundEffect(SoundManager::fileName::CLAP, SOUND_VOLUME);
    }
    return true;
}

void DrawObjGame::gameOver() {
    unscheduleUpdate();
    // Contacts that still arrive during the retry display are ignored from here on.
    playing = false;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(GAME_OVER_BLOCK);
    game->hiddenButtons(GAME_OVER_BLOCK);
    showRetry(retry);
}

void DrawObjGame::stopAttempt() {
    PhysicsGameLayer::stopAttempt();
    // The base class has already done its part; a level without a ball has nothing more to hold.
    if (!ball) return;
    ball->setTouchEnabled(false);
    if (engine::PhysicsBody* body = ball->getPhysicsBody()) {
        body->setVelocity(engine::Vec2(0, 0));
        body->setDynamic(false);
    }
}

void DrawObjGame::restart() {
    // Keeps the fall test from ending the old attempt during the fade; setup() schedules it again.
    unscheduleUpdate();
    rebuildBehindFade([this] { setup(); });
}

void DrawObjGame::next() {
    ++level;
    restart();
}

void DrawObjGame::clearAnimation() {
    // Also matters 3 s later: with playing false, showLevelSelect() takes over the stored level.
    playing = false;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(CLEAR_TIME);
    game->hiddenButtons(CLEAR_TIME);
    showClearLabel();
    writeClearKeys(false);
    recordStorySolve(ConditionIds::LINE_DRAWING_SOLVED);
    runAction(engine::Sequence::create(engine::DelayTime::create(CLEAR_TIME), engine::CallFunc::create([this] {
                                           if (bonus) {
                                               clearLabel->setOpacity(0);
                                               showLevelSelect();
                                           } else {
                                               close();
                                           }
                                       })));
}

void DrawObjGame::close() { closeStory(); }

void DrawObjGame::showLevelSelect() {
    drawing = false;
    const int stored = getStoredLevel();
    // Over a level being played the panel only shows the unlocks; the board keeps its number
    // until a level is chosen.
    if (!playing) level = stored;
    showLevelPanel(levelPanel, MAX_LEVEL, stored, [this](int n) {
        level = n;
        restart();
    });
}

void DrawObjGame::incentive() {
    if (!ClearFlg) return;
    // Cleared before anything else, so one accepted skip works once.
    ClearFlg = false;
    level = LAST_STORY_LEVEL;
    // Stores 5 explicitly, as if level 4 had just been solved. The story then ends through
    // clearAnimation(), while the replay goes on to build level 5.
    saveSolvedLevel(LAST_STORY_LEVEL + 1);
    unscheduleUpdate();
    if (level == MAX_LEVEL || (level == LAST_STORY_LEVEL && !bonus)) {
        clearAnimation();
    } else {
        next();
    }
}
