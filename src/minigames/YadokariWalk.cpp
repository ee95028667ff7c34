/*
 * Lets the player drag a path from the crab and, on release, walks the crab along it past hazards
 * to the goal. touchMoved collects the points, touchEnded turns them into timed moves, and
 * onContactBegin or the last step decides the attempt. Two holders take turns: base carries the
 * current level and base2 the next one, a screen above; next scrolls both down and swaps them. The
 * lists of crabs, prints and balls cover both levels, so the level number in a node's name tells
 * whose it is. The playing flag gates the contacts, and reset arms it again.
 */
#include "minigames/YadokariWalk.h"

#include <cstdlib>
#include <string>

#include "app/NativeLauncher.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color4F.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/DrawNode.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

bool YadokariWalk::ClearFlg = false;

namespace {

const char* const BASE2 = "base2";
const char* const ME = "field/me";
const char* const ROOT = "root";
const char* const CARD = "black";
const char* const DECORATION = "Image_7";
const char* const BALL = "ball";

constexpr float TABLET_SCALE = 0.75f;
constexpr float PHONE_TOUCH_FACTOR = 1.0461f;
constexpr float TABLET_TOUCH_FACTOR = 1.25f;
constexpr float TABLET_PULL = 0.0461f * 1.25f;
constexpr float BODY_MASS = 50.0f;
constexpr float CIRCLE = 0.35f;
constexpr float BALL_CIRCLE = 0.4f;
constexpr float FOOT_BOX = 0.8f;
constexpr float GOAL_HEIGHT = 0.2f;

constexpr float PANEL_VOLUME = PhysicsGameLayer::PANEL_VOLUME;
constexpr float HAZARD_VOLUME = 0.5f;
constexpr float FULL_VOLUME = 1.0f;

constexpr float SEGMENT_LINE_WIDTH = 2.0f;
constexpr float SEGMENT_RADIUS = 3.0f;
constexpr uint8_t SEGMENT_OPACITY = 216;
constexpr int SEGMENT_Z = 20;
// Seconds per unit of distance: 100 units take 0.5 s as the first leg and 0.4 s as a later one.
constexpr float FIRST_LEG = 0.005f;
constexpr float LATER_LEG = 0.004f;

constexpr float HOLDER_TURN = 3.0f;
constexpr float BALL_TURN = 1.0f;
constexpr float HALF_TURN = 180.0f;
constexpr int RANDOM_STEPS = 30;
constexpr float RANDOM_STEP = 0.1f;
constexpr float FOOT_FADE = 2.0f;
constexpr uint8_t FOOT_DARK = 128;
constexpr float FOOT_WHITE = 0.5f;
constexpr float BUTTON_FADE = 1.0f;
constexpr float BALL_GONE_STEP = 0.1f;

constexpr float GAME_OVER_RELEASE = 2.3f;
constexpr float SCROLL_TIME = 3.0f;
constexpr float EASE_RATE = 2.0f;
constexpr float STORY_CLEAR = 3.0f;
constexpr float REPLAY_CLEAR = 1.5f;
constexpr float CHOSEN_CARD_DELAY = 3.0f;

// A level's height: the next one waits this far above.
constexpr float SCREEN_HEIGHT = FrameworkCommon::DESIGN_HEIGHT;
const engine::Vec2 PHONE_START(320.0f, 350.0f);
const engine::Vec2 TABLET_START(320.0f, 450.0f);

// Where the walking crabs turn: phone and tablet.
constexpr int PHONE_LEFT_TURN = 19;
constexpr int PHONE_RIGHT_TURN = 620;
constexpr int TABLET_LEFT_TURN = -70;
constexpr int TABLET_RIGHT_TURN = 710;
constexpr int CRAB_STEP = 2;

// Gives 0 to 2.9 s in steps of 0.1 s.
float randomTenths() { return static_cast<float>(std::rand() % RANDOM_STEPS) * RANDOM_STEP; }

void setCategory(engine::Node* node, int category) {
    // Category 0 matches none of the tests in onContactBegin, so setting it makes a node harmless
    // without removing its body. A node that got no body is passed over.
    if (node && node->getPhysicsBody()) node->getPhysicsBody()->setCategoryBitmask(category);
}

bool named(const engine::Node* node, const char* prefix, int n) {
    // The whole name is compared, so "Crab1" does not also find "Crab12".
    return node->getName() == std::string(prefix) + std::to_string(n);
}

}  // namespace

YadokariWalk* YadokariWalk::create() { return engine::finishCreate(new YadokariWalk()); }

YadokariWalk::YadokariWalk() : PhysicsGameLayer(LEVEL_KEY, LEVEL_FILE_PREFIX) {}

// A skip request never outlives the game it was made for.
YadokariWalk::~YadokariWalk() { ClearFlg = false; }

bool YadokariWalk::init() {
    if (!GameLayer::init()) return false;
    maxLevel = MAX_LEVEL;
    tablet = NativeLauncher::isTablet();
    // The callback is handed over before me has been looked up, which is why it tests the pointer.
    if (!startMiniGame(LAYER_NAME, ConditionIds::CRAB_PATH_TUTORIAL_SEEN, FIRST_PAGE_SENTENCE, false, [this] {
            removeTutorialLayer();
            if (me) me->setTouchEnabled(true);
        })) {
        return false;
    }
    const bool found = findLevelNodes(LAYER_NAME);
    base2 = findNode<engine::Node>(gameRoot, BASE2, LAYER_NAME);
    me = findNode<engine::ui::ImageView>(gameRoot, ME, LAYER_NAME);
    if (!found || !base2 || !me || !restartButton || !hintButton) return false;

    setupObject(me, Category::Me, Collision::Me, Contact::Me);
    // A drag that starts on the crab draws the path.
    me->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::MOVED) dragging = true;
    });

    level = readStoredLevel();
    // On levels 1 and 2 the crab does not take touches yet; the tutorial's callback or the end of
    // the instruction card turns them on.
    me->setTouchEnabled(level > 2);
    if (tablet) {
        // Both holders need the same scale, because next swaps them and touchMoved converts with
        // the scale of whichever is base.
        views.at(0)->setScale(TABLET_SCALE);
        base->setScale(TABLET_SCALE);
        base2->setScale(TABLET_SCALE);
    }
    adjusumentBarSize(LEVEL_KEY);
    show();

    // Without gravity the dynamic bodies do not fall: the crab, the balls and the walking crabs
    // are moved by actions and by update.
    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1.0f);
    bindRetry(retry);
    scheduleUpdate();

    const float buttonsY = restartButton->getPositionY();
    bindSelect(buttonsY, [this] { showLevelSelect(); });
    if (!bonus) {
        setup();
        showTutorial();
    } else {
        showLevelSelect();
    }
    bindSkip(buttonsY, [this] {
        ClearFlg = true;
        incentive();
    });
    return true;
}

// Clears the attempt's state but leaves the level and the node lists alone, because next calls it
// when the following level is already standing.
void YadokariWalk::reset() {
    playing = true;
    pathLength = 0;
    dragging = false;
    standing = false;
    path.clear();
    removeAll();
    me->setPosition((tablet ? TABLET_START : PHONE_START));
    // The zero point in lastDrawnPoint means that no point has been taken yet; touchMoved then
    // records one without drawing.
    currentPoint = touchDownPoint = lastDrawnPoint = engine::Vec2(0, 0);
    // pressButton stops the update to freeze the walking crabs, so each new attempt has to start
    // it again.
    scheduleUpdate();
}

void YadokariWalk::setup() {
    MiniGameHelper::stopBoardSteps({this, me});
    level = getBuildLevel();
    me->setRotation(0);
    me->setVisible(true);
    // setupObject appends to these lists while the levels load. Nodes of the old board must be out
    // first, or update and pressButton would go on working on them.
    walkingCrabs.clear();
    footprints.clear();
    balls.clear();
    reset();
    if (engine::Node* root = loadLevel(base, level, DECORATION)) addLevelBodies(root, level);
    if (level < MAX_LEVEL) setup2();
}

// Callers must make sure that level is below MAX_LEVEL, as this loads level + 1. Its nodes are
// named with that number, so "Foot5" can wait in base2 while level 4 is played.
void YadokariWalk::setup2() {
    if (engine::Node* root = loadLevel(base2, level + 1, DECORATION)) addLevelBodies(root, level + 1);
}

void YadokariWalk::addLevelBodies(engine::Node* root, int n) {
    // A copy: bodies and actions are added while the list is walked.
    const engine::Vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(child);
        if (!image) {
            engine::log("YadokariWalk: level %d: \"%s\" is no picture and plays no part", n, child->getName().c_str());
            continue;
        }
        addPhysicsBody(image, n);
    }
}

void YadokariWalk::addPhysicsBody(engine::ui::ImageView* view, int n) {
    // Decorations and the instruction card take touches and play no part.
    if (view->isTouchEnabled()) return;
    const std::string& file = view->getRenderFile();
    const std::string suffix = std::to_string(n);
    // The picture's file decides the role, and one that is not listed below counts as an obstacle
    // that ends the attempt.
    int category = Category::Block;
    if (file == WALKING_CRAB) {
        view->setName("Crab" + suffix);
        category = Category::Crab;
    } else if (file == FOOTPRINT) {
        view->setName("Foot" + suffix);
        category = Category::Foot;
    } else if (file == FISH || file == STARFISH) {
        category = Category::Hitode;
    } else if (file == GOAL_TAPE) {
        category = Category::Goal;
    } else if (file == POWER_BUTTON) {
        category = Category::Button;
    } else if (file == BALL_HOLDER) {
        view->setName("Ball" + suffix);
        category = Category::Ball;
    }
    // With a collision mask of 0 these bodies push nothing away; touching them is only reported as
    // a contact.
    setupObject(view, category, 0, Contact::Block);
}

void YadokariWalk::setupObject(engine::Node* node, int category, int collision, int contactMask) {
    const engine::Size size = node->getContentSize();
    engine::PhysicsBody* body = nullptr;
    // The node that gets the body. For a ball holder it is the ball inside, so that the body is
    // carried round as the holder turns.
    engine::Node* carrier = node;
    if (category == Category::Foot) {
        footprints.pushBack(node);
        body = engine::PhysicsBody::createBox(engine::Size(FOOT_BOX * size.width, FOOT_BOX * size.height));
        // A print begins harmless; footAction gives it its category at the moment it stamps.
        category = 0;
        // Only prints of the current level start their cycle. Those of the level above stay still
        // until dropLevel starts them, and the test for running actions keeps a print from running
        // two cycles at once.
        if (named(node, "Foot", level) && node->getNumberOfRunningActions() == 0) footAction(node);
    } else if (category == Category::Goal) {
        body = engine::PhysicsBody::createBox(engine::Size(size.width, GOAL_HEIGHT * size.height));
    } else if (category == Category::Ball) {
        node->runAction(engine::RepeatForever::create(
            engine::RotateBy::create(HOLDER_TURN, node->getTag() == 1 ? HALF_TURN : -HALF_TURN)));
        engine::Node* ball = node->getChildByName(BALL);
        if (!ball) {
            engine::log("YadokariWalk: level %d: the ball holder \"%s\" has no \"%s\"", level, node->getName().c_str(), BALL);
            return;
        }
        const float spin = std::rand() % 2 == 0 ? HALF_TURN : -HALF_TURN;
        ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(BALL_TURN, spin)));
        body = engine::PhysicsBody::createCircle(BALL_CIRCLE * ball->getContentSize().width);
        // The list keeps the holder, not the ball, because the holder carries the level in its
        // name and is what pressButton stops and removes.
        balls.pushBack(node);
        carrier = ball;
    } else {
        if (category == Category::Crab) walkingCrabs.pushBack(node);
        body = engine::PhysicsBody::createCircle(CIRCLE * size.width);
    }
    if (!body) {
        engine::log("YadokariWalk: level %d: \"%s\" of size %.0f x %.0f gets no body", level, node->getName().c_str(),
                    static_cast<double>(size.width), static_cast<double>(size.height));
        return;
    }
    // The rotation is taken off while the body is attached and put back afterwards, so that the
    // body is fitted to the upright picture and then turns with it.
    const float rotation = carrier->getRotation();
    carrier->setRotation(0);
    body->setDynamic(true);
    body->setMass(BODY_MASS);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactMask);
    carrier->setPhysicsBody(body);
    carrier->setRotation(rotation);
}

void YadokariWalk::footAction(engine::Node* node) {
    // One round: wait 0 to 2.9 s, turn black, invisible and harmless, darken for 2 to 4.9 s, then
    // stamp. The white print stays dangerous for the 0.5 s here plus the next round's first wait,
    // so 0.5 to 3.4 s. The last step calls footAction again, which draws new random times.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(randomTenths()), engine::CallFunc::create([node] {
            node->setColor(engine::Color3B::BLACK);
            node->setOpacity(0);
            setCategory(node, 0);
        }),
        engine::FadeTo::create(FOOT_FADE + randomTenths(), FOOT_DARK), engine::CallFunc::create([this, node] {
            // A crab standing on the print as it stamps is caught before the print turns white.
            if (standing && playing) {
                takeDecisiveContact();
                GameManager::getInstance()->beginIgnoringInteractionEvents();
                me->setVisible(false);
                showParticle(me->getPosition());
                gameOver();
            }
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB, HAZARD_VOLUME);
            setCategory(node, Category::Foot);
            node->setOpacity(255);
            node->setColor(engine::Color3B::WHITE);
        }),
        engine::DelayTime::create(FOOT_WHITE), engine::CallFunc::create([this, node] { footAction(node); })));
}

void YadokariWalk::update(float) {
    const int left = tablet ? TABLET_LEFT_TURN : PHONE_LEFT_TURN;
    const int right = tablet ? TABLET_RIGHT_TURN : PHONE_RIGHT_TURN;
    for (engine::Node* crab : walkingCrabs) {
        const int x = static_cast<int>(crab->getPositionX());
        const int d = crab->getTag();
        // The tag is the walking direction, 1 to the right and -1 to the left; a crab with another
        // tag stands still.
        if (d != 1 && d != -1) continue;
        // The direction is part of the test, so a crab beyond the edge turns once instead of
        // flipping on each frame until it is back inside.
        const bool turns = tablet ? (x < left && d == -1) || (x > right && d == 1)
                                  : (x <= left && d == -1) || (x > right && d == 1);
        if (turns) crab->setTag(d == 1 ? -1 : 1);
        // The step still uses the old direction, so a turn shows from the next frame: on a phone,
        // a crab at 622 going right moves to 624 and then back to 622.
        crab->setPositionX(static_cast<float>(x + CRAB_STEP * d));
    }
}

void YadokariWalk::touch(const engine::Vec2& point) {
    const float factor = tablet ? TABLET_TOUCH_FACTOR : PHONE_TOUCH_FACTOR;
    currentPoint = touchDownPoint = convertTouch(point, base->getScale(), factor);
    offScreenLogged = false;
}

void YadokariWalk::touchMoved(const engine::Vec2& point) {
    if (!dragging) return;
    const engine::Vec2 converted =
        convertTouch(point, base->getScale(), tablet ? TABLET_TOUCH_FACTOR : PHONE_TOUCH_FACTOR);
    // The crab walks only where the player can see it.
    if (!onScreen(converted)) {
        if (!offScreenLogged) {
            engine::log("YadokariWalk: the path left the screen at (%.0f, %.0f); nothing is drawn there",
                        static_cast<double>(point.x), static_cast<double>(point.y));
            offScreenLogged = true;
        }
        // The last drawn point stays as it was, so when the finger comes back the next segment
        // runs straight from there to the point of return.
        return;
    }
    currentPoint = converted;
    // While no attempt is running nothing is drawn, pathLength stays 0, and touchEnded does not
    // start a walk.
    if (lastDrawnPoint != engine::Vec2(0, 0) && point != touchDownPoint && playing) {
        if (auto* segment = engine::DrawNode::create(SEGMENT_LINE_WIDTH)) {
            segment->setOpacity(SEGMENT_OPACITY);
            segment->setTag(strokeCount);
            segment->drawSegment(lastDrawnPoint, currentPoint, SEGMENT_RADIUS, engine::Color4F::BLACK);
            base->addChild(segment, SEGMENT_Z);
            // Adds the line's width, not its length: at a width of 2, three segments make 6.
            // touchEnded only asks whether anything was drawn.
            pathLength += segment->getLineWidth();
        }
    }
    // The segment is drawn in the holder's coordinates, but the crab is not a child of the holder,
    // so its path needs a point of its own. A phone takes the touch as it is; on a tablet a point
    // 100 units from the centre on one axis ends about 94.2 from it.
    engine::Vec2 p = point;
    if (tablet) {
        p.x += (CENTRE_X - p.x) * TABLET_PULL;
        p.y += (CENTRE_Y - p.y) * TABLET_PULL;
    }
    lastDrawnPoint = currentPoint;
    path.push_back(p);
}

void YadokariWalk::touchEnded(const engine::Vec2& point) {
    if (pathLength == 0.0f || !dragging) return;
    ++strokeCount;
    // This block has no time limit. It is lifted by gameOver's timer, by showTutorial once the
    // next level has scrolled in, or on leaving the game.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    float start = 0;
    engine::Vec2 from = me->getPosition();
    for (size_t i = 0; i < path.size(); ++i) {
        const engine::Vec2 to = path[i];
        const float leg = from.distance(to) * (i == 0 ? FIRST_LEG : LATER_LEG);
        // All legs are started now, each waiting for the sum of those before it. A first leg of
        // 100 units takes 0.5 s, so a second one of 50 units starts at 0.5 s and ends at 0.7 s.
        // The path must stay filled meanwhile, because step compares the leg's index with its
        // size.
        MiniGameHelper::runOnBoard(me, engine::Sequence::create(engine::DelayTime::create(start),
                                                                engine::MoveTo::create(leg, to),
                                                                engine::CallFunc::create([this, i] { step(i); })));
        start += leg;
        from = to;
    }
    pathLength = 0;
    lastDrawnPoint = engine::Vec2(0, 0);
    currentPoint = point;
}

void YadokariWalk::step(size_t leg) {
    me->loadTexture(me->getRenderFile() != WALK_PICTURE_1 ? WALK_PICTURE_1 : WALK_PICTURE_2);
    // With five points, legs 0 to 3 return here and leg 4 goes on. A crab that touched the goal
    // does not get this far, since next and clearAnimation stop its actions.
    if (leg + 1 < path.size()) return;
    // The path ended short of the goal.
    path.clear();
    gameOver();
}

bool YadokariWalk::onContactBegin(engine::PhysicsContact& contact) {
    // Once an attempt is decided, later contacts change nothing, such as those made while the
    // boards scroll.
    if (!playing) return true;
    auto* sounds = SoundManager::getInstance();
    if (nodeWithCategory(contact, Category::Goal)) {
        takeDecisiveContact();
        // This has to come before next raises level, because the unlock is worked out from the
        // level just solved: solving 3 stores at least 4.
        saveSolvedLevel();
        if (level == MAX_LEVEL || (level == LAST_STORY_LEVEL && !bonus)) {
            clearAnimation();
            // clearAnimation's timer looks at this panel later: if it is still open the board is
            // rebuilt, and if it is closed a level has been chosen or the panel put away.
            if (level == MAX_LEVEL) showLevelSelect();
        } else {
            next();
        }
        return true;
    }
    if (engine::Node* foot = nodeWithCategory(contact, Category::Foot)) {
        if (foot->getColor() != engine::Color3B::WHITE) {
            standing = true;
            return true;
        }
    }
    if (engine::Node* button = nodeWithCategory(contact, Category::Button)) {
        pressButton(button);
        return true;
    }
    // An obstacle, a fish, a walking crab, a ball or a stamped footprint.
    if (nodeWithCategory(contact, ~(Category::Me | Category::Goal | Category::Button))) {
        takeDecisiveContact();
        sounds->soundEffect(SoundManager::fileName::DHUKUSHI, HAZARD_VOLUME);
        caught();
    }
    return true;
}

void YadokariWalk::caught() {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    showParticle(me->getPosition());
    gameOver();
}

void YadokariWalk::pressButton(engine::Node* button) {
    // A button that is not fully opaque cannot be pressed yet: the contact only fades it in, and
    // the test for running actions keeps a second contact from stacking another fade.
    if (button->getOpacity() != 255) {
        if (button->getNumberOfRunningActions() == 0) button->runAction(engine::FadeIn::create(BUTTON_FADE));
        return;
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_PUSH, FULL_VOLUME);
    // The pressed button loses its category, so touching it again neither presses it nor counts as
    // a hazard.
    setCategory(button, 0);
    button->setColor(engine::Color3B::GRAY);
    unscheduleUpdate();
    int index = 0;
    for (engine::Node* holder : balls) {
        const int i = index++;
        if (!named(holder, "Ball", level)) continue;
        holder->stopAllActions();
        if (engine::Node* ball = holder->getChildByName(BALL)) ball->stopAllActions();
        // Below the last level the balls merely stop and keep their bodies, so they can still
        // catch the crab. On the last level the holders vanish one after another by their place in
        // the list: the third goes after 0.2 s.
        if (level != MAX_LEVEL) continue;
        holder->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * BALL_GONE_STEP), engine::CallFunc::create([] {
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, HAZARD_VOLUME);
            }),
            engine::RemoveSelf::create()));
    }
}

void YadokariWalk::onContactSeparate(engine::PhysicsContact& contact) {
    if (nodeWithCategory(contact, Category::Foot)) standing = false;
}

void YadokariWalk::gameOver() {
    playing = false;
    // The timer runs on the layer and not on me, whose actions are all stopped below; on me it
    // would be lost and input would stay blocked.
    runAction(engine::Sequence::create(engine::DelayTime::create(GAME_OVER_RELEASE), engine::CallFunc::create([] {
                                           GameManager::getInstance()->endIgnoringInteractionEvents();
                                       })));
    me->stopAllActions();
    showRetry(retry);
}

void YadokariWalk::stopAttempt() {
    PhysicsGameLayer::stopAttempt();
    MiniGameHelper::stopBoardSteps({me});
}

void YadokariWalk::restart() { rebuildBehindFade([this] { setup(); }); }

void YadokariWalk::next() {
    // The number rises before the scroll, while base still holds the solved level. Until the
    // callback swaps the holders, base and level do not belong together.
    ++level;
    playing = false;
    dragging = false;
    standing = false;
    me->stopAllActions();
    me->runAction(engine::EaseInOut::create(engine::MoveTo::create(SCROLL_TIME, (tablet ? TABLET_START : PHONE_START)), EASE_RATE));
    const engine::Vec2 scroll(0, -SCREEN_HEIGHT);
    base2->runAction(engine::EaseInOut::create(engine::MoveBy::create(SCROLL_TIME, scroll), EASE_RATE));
    engine::RefPtr<YadokariWalk> self(this);
    base->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveBy::create(SCROLL_TIME, scroll), EASE_RATE),
        engine::CallFunc::create([self] {
            YadokariWalk* game = self.get();
            // reset must run before the swap, because removeAll drops the strokes from base, and
            // they were drawn on the holder that has just left the screen.
            game->reset();
            std::swap(game->base, game->base2);
            // The screen just left waits one screen above the new one.
            game->base2->setPositionY(game->base->getPositionY() + SCREEN_HEIGHT);
            // After the swap the lists still name nodes of the solved level; they have to go
            // before setup2 replaces that level in base2 and appends the nodes of the new one.
            game->dropLevel(game->level);
            game->showTutorial();
            if (game->level < MAX_LEVEL) game->setup2();
        })));
}

void YadokariWalk::dropLevel(int n) {
    // Builds a new list rather than erasing from the one being walked.
    auto drop = [](engine::Vector<engine::Node*>& list, const char* prefix, int left) {
        engine::Vector<engine::Node*> kept;
        for (engine::Node* node : list)
            if (!named(node, prefix, left)) kept.pushBack(node);
        list = kept;
    };
    drop(walkingCrabs, "Crab", n - 1);
    drop(balls, "Ball", n - 1);
    // For n = 4, nodes named for level 3 leave the lists and the "Foot4" prints, silent since they
    // were loaded, begin their cycle.
    for (engine::Node* foot : footprints)
        if (named(foot, "Foot", n) && foot->getNumberOfRunningActions() == 0) footAction(foot);
    drop(footprints, "Foot", n - 1);
}

void YadokariWalk::showTutorial() {
    engine::Node* root = base->getChildByName(ROOT);
    if (!root) return;
    blackOverlay->setTouchEnabled(false);
    auto* card = dynamic_cast<engine::ui::ImageView*>(root->getChildByName(CARD));
    // Input is released before the test for a card, as a level without one must become playable
    // too.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (!card) return;
    // The crab cannot be dragged while the card is up; the function run when the card has gone
    // gives the touches back.
    me->setTouchEnabled(false);
    showCard(card, 0.0f, CARD_SENTENCE + level, [this] { me->setTouchEnabled(true); });
}

void YadokariWalk::clearAnimation() {
    const float t = bonus ? REPLAY_CLEAR : STORY_CLEAR;
    // An accepted skip also arrives here, possibly during a running attempt, so the flag is
    // dropped and the crab stopped before anything else happens.
    playing = false;
    me->stopAllActions();
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(t);
    game->hiddenButtons(t);
    showClearLabel();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, FULL_VOLUME);
    writeClearKeys(true);
    recordStorySolve(ConditionIds::CRAB_PATH_SOLVED);
    engine::RefPtr<YadokariWalk> self(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(t), engine::CallFunc::create([self] {
                                           YadokariWalk* walk = self.get();
                                           if (!walk->bonus) {
                                               walk->close();
                                               return;
                                           }
                                           // A level chosen on the panel meanwhile rebuilds itself.
                                           if (!walk->levelPanel->isVisible()) return;
                                           SceneManager::getInstance()->fade([self] {
                                               YadokariWalk* w = self.get();
                                               if (!w->getParent()) return;
                                               w->hintButton->setVisible(true);
                                               // The label's actions are stopped first; a fade
                                               // still running would make it visible again after
                                               // the opacity is set to 0.
                                               w->clearLabel->stopAllActions();
                                               w->clearLabel->setOpacity(0);
                                               w->setup();
                                           });
                                       })));
}

void YadokariWalk::close() { closeStory(); }

void YadokariWalk::showLevelSelect() {
    const int stored = getStoredLevel();
    // Over a level being played the panel only shows the unlocks: the board keeps its number
    // until a level is chosen, so that its goal still leads to the level above it.
    if (!playing) level = stored;
    showLevelPanel(levelPanel, MAX_LEVEL, stored, [this](int n) {
        level = n;
        restart();
        // showTutorial looks for the card under base's current root, so it has to wait until the
        // rebuild behind the fade has put the chosen level there.
        runAction(engine::Sequence::create(engine::DelayTime::create(CHOSEN_CARD_DELAY),
                                           engine::CallFunc::create([this] { showTutorial(); })));
    });
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, PANEL_VOLUME);
}

void YadokariWalk::incentive() {
    if (!ClearFlg) return;
    // A skip unlocks the next level just as a win does. In replay below the last level that is all
    // it does; in the story the clear follows and closes the game, whatever the level.
    saveSolvedLevel();
    ClearFlg = false;
    if (level == MAX_LEVEL || !bonus) clearAnimation();
}
