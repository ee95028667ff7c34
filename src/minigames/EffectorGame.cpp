/*
 * Runs a puzzle in which tapped tiles turn by quarters and the cables between them light up when
 * the facing colours agree. setup() reads a level's board into effectors, statuses and cables, and
 * gives each tile a random starting turn. A tap or a hint goes through rotateEffector(), whose
 * action ends in turnEnded(); that refreshes the facing colours, recolours cables and queues the
 * isCorrect() test that leads to clearAnimation(). From there the story closes the game, while a
 * replay offers retry and the next level, which both come back to setup(). The flags boardReady,
 * cleared and hintRunning steer how these shared steps behave.
 */
#include "minigames/EffectorGame.h"

#include <cstdlib>

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

namespace {

const char* const ROOT = "root";
const char* const CIRCLE = "circle";
const char* const CABLE_SEPARATOR = "|";
const char* const NEIGHBOUR_SEPARATOR = ",";

const engine::Color3B LIT(255, 255, 0);
const engine::Color3B UNLIT(255, 255, 255);

constexpr int SIDES = 4;
constexpr float QUARTER = 90.0f;
constexpr float FULL_TURN = 360.0f;
constexpr float TURN_TIME = 0.25f;
// Added to the turn's own time: taps are blocked for 0.30 s against a turn of 0.25 s, which leaves
// room for turnEnded() before the next tap.
constexpr float TURN_BLOCK_EXTRA = 0.05f;
constexpr float EASE_RATE = 2.0f;
constexpr float WIN_TEST_DELAY = 0.05f;
constexpr float STORY_CLEAR_BLOCK = 6.0f;
constexpr float REPLAY_CLEAR_BLOCK = 3.0f;
constexpr float CLEAR_NEXT_DELAY = 1.5f;
constexpr float RETRY_SCREEN_DELAY = 2.0f;
constexpr float RETRY_FADE_OUT = 1.0f;
constexpr float RETRY_WAIT = 1.5f;
constexpr float RETRY_FADE_IN = 0.5f;
constexpr int RETRY_Z = 100;
constexpr float BUTTONS_DOWN = 100.0f;
constexpr float TABLET_BOARD_UP = 20.0f;
constexpr float BUTTON_VOLUME = 0.7f;
constexpr int BOARD_Z = -1;
// The length of a child's name tells what it is: one or two characters make an effector, such as
// "7" or "12", and three or more a cable, such as "1|2".
constexpr size_t MAX_EFFECTOR_NAME = 2;
constexpr size_t MIN_CABLE_NAME = 3;
// cableKey() gives each effector number its own bit of a 32-bit int, so only 0 to 31 can be told
// apart.
constexpr int MAX_EFFECTOR_NUMBER = 32;
constexpr int NO_NEIGHBOUR = -1;
constexpr SentenceManager::SentenceType CLOSE_SENTENCE = 33;
constexpr SentenceManager::SentenceType AGAIN_SENTENCE = 62;
constexpr SentenceManager::SentenceType NEW_BOARD_SENTENCE = 63;

}  // namespace

EffectorGame* EffectorGame::create() { return engine::finishCreate(new EffectorGame()); }

EffectorGame::~EffectorGame() { MiniGameHelper::dropPictures({left, right}); }

// Sets one bit per end, so the order of the ends does not matter: 1 and 3 give 2 | 8 = 10, and so
// do 3 and 1. A number outside 0 to 31 adds no bit, which keeps the shift defined.
int EffectorGame::cableKey(int a, int b) {
    auto bit = [](int n) { return n >= 0 && n < MAX_EFFECTOR_NUMBER ? static_cast<int>(1u << n) : 0; };
    return bit(a) | bit(b);
}

// The name is the effector's number, counted from 1. Callers check it against statuses.size()
// before they use number - 1 as an index.
int EffectorGame::numberOf(const engine::Node* effector) { return Vesk::Common::stoi(effector->getName()); }

// The order matters: startMiniGame() comes before the first use of views, the nodes are looked up
// and checked before anything touches them, and level is set before setup() picks the board file.
bool EffectorGame::init() {
    if (!GameLayer::init()) return false;
    fileName = LAYER_NAME;
    if (!startMiniGame(fileName, ConditionIds::EFFECTOR_TUTORIAL_SEEN, FIRST_PAGE_SENTENCE, false)) return false;
    engine::Node* scene = views.at(0)->getParent();
    base = findNode<engine::ui::Widget>(scene, "base", fileName);
    nextButton = findNode<engine::ui::Widget>(scene, "next", fileName);
    selectButton = findNode<engine::ui::Widget>(scene, "select", fileName);
    retryButton = findNode<engine::ui::Widget>(scene, "retry", fileName);
    alart = findNode<engine::ui::Widget>(scene, "alart", fileName);
    levelPanel = findNode<engine::ui::Widget>(scene, "level", fileName);
    left = findNode<engine::ui::ImageView>(views.at(0), "left", fileName);
    right = findNode<engine::ui::ImageView>(views.at(0), "right", fileName);
    // Without a retry button the label is null as well, so the test of retryLabel below covers
    // both.
    auto* retryLabel =
        retryButton ? findNode<engine::ui::Text>(retryButton, ObjectConstants::ObjectName::LABEL, fileName) : nullptr;
    if (!base || !nextButton || !selectButton || !retryLabel || !alart || !levelPanel || !left || !right ||
        !hintButton || !restartButton) {
        if (!hintButton || !restartButton) engine::log("%s: no \"hint\" or no \"restart\"", fileName.c_str());
        return false;
    }
    maxLevel = MAX_LEVEL;
    // The overlay serves the tutorial's taps here and later darkens the retry screen. The
    // condition is recorded only in the callback handed to tutorial(), not on each tap.
    setWidgetEvent(blackOverlay, [this] {
        tutorial([this] {
            ProgressManager::getInstance()->complateCondition(ConditionIds::EFFECTOR_TUTORIAL_SEEN);
            removeTutorialLayer();
        });
    });
    auto* sentences = SentenceManager::getInstance();
    retryLabel->setFontName(sentences->getFontName());
    retryLabel->setString(sentences->getSentence(RETRY_SENTENCE));
    // This test is the upper bound on level, because next() increments it without a check.
    setWidgetEvent(nextButton, [this] {
        if (level == maxLevel) return;
        next();
    });
    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1.0f);
    level = 1;
    show();
    const float down = NativeLauncher::isTablet() ? 0.0f : BUTTONS_DOWN;
    for (engine::ui::Widget* button : {selectButton, restartButton, hintButton}) {
        button->setPositionY(button->getPositionY() - down);
    }
    adjusumentBarSize("EffectorGame");
    setWidgetEvent(retryButton, [this] {
        restart();
        hideRetryScreen();
    });
    selectButton->setVisible(false);
    startTutorial(ProgressManager::isComplete(ConditionIds::EFFECTOR_TUTORIAL_SEEN), [] {});
    setup();
    // The board is a child of base and moves up with it, as do the boards that later calls of
    // setup() add.
    if (NativeLauncher::isTablet()) base->setPositionY(base->getPositionY() + TABLET_BOARD_UP);
    return true;
}

// The retry button stays visible at opacity 0, so its touch has to be switched off as well.
// clearAnimation() fades it in again.
void EffectorGame::hideRetryScreen() {
    retryButton->setTouchEnabled(false);
    retryButton->setOpacity(0);
    nextButton->setVisible(false);
    blackOverlay->setOpacity(0);
    blackOverlay->setVisible(false);
}

void EffectorGame::update(float) {}

// Replaces the board by the one for the current level; init(), next() and restart() all end up
// here. If the file cannot be loaded, the old board is already gone and the lists stay empty.
void EffectorGame::setup() {
    // A hint or a win test of the board being replaced must not reach the new one.
    MiniGameHelper::stopBoardSteps({this});
    // The last hint step would have ended the input block, but the steps have just been stopped.
    // Without this a restart during a hint would leave input ignored.
    if (hintRunning) {
        hintRunning = false;
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }
    // cables, effectors and statuses hold raw pointers to widgets of the old board, so they are
    // emptied before that board is removed. placeholders owns widgets that statuses points to and
    // is therefore cleared after it.
    cables.clear();
    statuses.clear();
    effectors.clear();
    placeholders.clear();
    clearLabel->setOpacity(0);
    if (base->getChildByName(ROOT)) base->removeChildByName(ROOT);
    const std::string file = BOARD_PREFIX + std::to_string(level) + ".csb";
    engine::Node* board = engine::SceneReader::createNodeWithFile(file);
    if (!board) {
        engine::log("EffectorGame: no board \"%s\"", file.c_str());
        return;
    }
    board->setName(ROOT);
    base->addChild(board, BOARD_Z);
    // While this is false, rotateEffector() makes instant random turns instead of animated
    // quarters. It becomes true again only after the loop has gone through the whole board.
    boardReady = false;
    cleared = false;

    for (engine::Node* child : board->getChildren()) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(child);
        const std::string& name = child->getName();
        if (!widget || name.empty()) continue;
        if (name.size() <= MAX_EFFECTOR_NAME) {
            auto* circle = widget->getChildByName(CIRCLE);
            auto* label = widget->getChildByName<engine::ui::Text*>(ObjectConstants::ObjectName::LABEL);
            if (!circle || !label) {
                engine::log("%s: effector \"%s\" lacks \"circle\" or \"label\"", file.c_str(), name.c_str());
                continue;
            }
            effectors.push_back(widget);
            label->setVisible(false);
            Status status;
            // Sides "1" to "4" fill positions 0 to 3, which is how they face at rotation 0. A
            // missing side counts as white, so the list has four entries in any case.
            for (int side = 1; side <= SIDES; ++side) {
                engine::Node* part = circle->getChildByName(std::to_string(side));
                status.colors.push_back(part ? part->getColor() : UNLIT);
            }
            // The label's text lists the neighbours by side position. With "2,0,5,0", position 0
            // faces effector 2 and position 2 faces effector 5. The zeros become placeholders,
            // which keep each later neighbour at the same index as its colour.
            for (const std::string& field : Vesk::Common::splitString(label->getString(), NEIGHBOUR_SEPARATOR)) {
                const int n = Vesk::Common::stoi(field);
                auto* neighbour = n == 0 ? nullptr : board->getChildByName<engine::ui::Widget*>(std::to_string(n));
                if (!neighbour) {
                    if (n != 0) engine::log("%s: effector \"%s\" names no effector %d", file.c_str(), name.c_str(), n);
                    engine::RefPtr<engine::ui::Widget> none(engine::ui::Widget::create());
                    none->setTag(NO_NEIGHBOUR);
                    placeholders.push_back(none);
                    neighbour = none.get();
                }
                status.neighbours.push_back(neighbour);
            }
            // statuses is filled in child order but read by effector number minus one, so the
            // board file has to list its effectors as 1, 2, 3 and so on without a gap.
            statuses.push_back(status);
            circle->setRotation(0);
            rotateEffector(widget);
            setWidgetEvent(widget, [this, widget] { rotateEffector(widget); });
        } else if (name.size() >= MIN_CABLE_NAME) {
            const std::vector<std::string> ends = Vesk::Common::splitString(name, CABLE_SEPARATOR);
            if (ends.size() != 2) {
                engine::log("%s: cable \"%s\" does not join two effectors", file.c_str(), name.c_str());
                continue;
            }
            // The key holds both ends, so turnEnded() finds the cable from either side. If two
            // cables name the same ends, the later child replaces the earlier one in the map.
            cables[cableKey(Vesk::Common::stoi(ends[0]), Vesk::Common::stoi(ends[1]))] = widget;
        }
    }
    boardReady = true;
}

// Serves three kinds of turn: the instant one during setup(), the player's animated quarter and a
// hint's turn back to the solved position. Each finishes in turnEnded(), which brings colours and
// cables up to date.
void EffectorGame::rotateEffector(engine::ui::Widget* effector) {
    engine::Node* circle = effector->getChildByName(CIRCLE);
    if (!circle) return;
    const float duration = boardReady ? TURN_TIME : 0.0f;
    // 1 + rand() % 3 gives one to three quarters and never zero, so an effector starts at 90, 180
    // or 270 degrees and not in its solved position.
    float angle = boardReady ? QUARTER : QUARTER * static_cast<float>(1 + std::rand() % 3);
    // A hint goes on clockwise to the full turn: from 90 degrees the angle is 270, and turnEnded()
    // then changes the resulting 360 to 0.
    if (hintRunning) angle = FULL_TURN - circle->getRotation();
    if (boardReady) GameManager::getInstance()->createTouchBlockLayer(duration + TURN_BLOCK_EXTRA);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUZZLE_TAP, 1.0f);
    circle->runAction(engine::Sequence::create(engine::EaseInOut::create(engine::RotateBy::create(duration, angle), EASE_RATE),
                                               engine::CallFunc::create([this, effector] { turnEnded(effector); })));
}

// Compares the sides of the turned effector with those facing them. n is a side position of this
// effector; the inner loop searches the neighbour's list for the position m that names this
// effector, since m need not equal n.
void EffectorGame::turnEnded(engine::ui::Widget* effector) {
    engine::Node* circle = effector->getChildByName(CIRCLE);
    if (!circle) return;
    // Keeps the rotation below a full turn. The hint's angle is 360 minus the rotation, so a value
    // such as 450 would make it turn backwards.
    if (circle->getRotation() == FULL_TURN) circle->setRotation(0);
    setEffectorColor(effector);
    const int a = numberOf(effector);
    if (a < 1 || a > static_cast<int>(statuses.size())) return;
    const Status& mine = statuses[static_cast<size_t>(a - 1)];
    for (size_t n = 0; n < mine.neighbours.size() && n < mine.colors.size(); ++n) {
        engine::ui::Widget* other = mine.neighbours[n];
        if (other->getTag() == NO_NEIGHBOUR) continue;
        const int b = numberOf(other);
        // A neighbour without a status is passed over. A cable is compared again whenever the
        // effector at either end finishes a turn.
        if (b < 1 || b > static_cast<int>(statuses.size())) continue;
        const Status& theirs = statuses[static_cast<size_t>(b - 1)];
        for (size_t m = 0; m < theirs.neighbours.size() && m < theirs.colors.size(); ++m) {
            if (theirs.neighbours[m]->getName() != effector->getName()) continue;
            auto cable = cables.find(cableKey(b, a));
            if (cable == cables.end()) {
                engine::log("EffectorGame: no cable between %d and %d", a, b);
                continue;
            }
            cable->second->setColor(MiniGameHelper::sameColour(mine.colors[n], theirs.colors[m]) ? LIT : UNLIT);
            // One turn can touch several cables and so queue several tests. The cleared flag makes
            // clearAnimation() act on the first success only.
            MiniGameHelper::afterOnBoard(this, WIN_TEST_DELAY, [this] {
                if (isCorrect()) clearAnimation();
            });
        }
    }
}

// Works out which side now faces each position. After one quarter, turns is 1 and position 0 gives
// k = 3, so side "4" faces there. The colours are read afresh from the circle's children, so
// nothing adds up over many turns.
void EffectorGame::setEffectorColor(engine::ui::Widget* effector) {
    engine::Node* circle = effector->getChildByName(CIRCLE);
    const int number = numberOf(effector);
    if (!circle || number < 1 || number > static_cast<int>(statuses.size())) return;
    const int turns = static_cast<int>(circle->getRotation() / QUARTER);
    Status& status = statuses[static_cast<size_t>(number - 1)];
    for (int i = 0; i < SIDES && i < static_cast<int>(status.colors.size()); ++i) {
        // In C++ the result of % takes the sign of the dividend, so SIDES is added before the
        // second % to bring a negative value into 0 to 3.
        const int k = ((i - turns) % SIDES + SIDES) % SIDES;
        if (engine::Node* side = circle->getChildByName(std::to_string(k + 1))) {
            status.colors[static_cast<size_t>(i)] = side->getColor();
        }
    }
}

bool EffectorGame::isCorrect() {
    // A board that failed to load has no cable and is no win.
    if (cables.empty()) return false;
    for (const auto& entry : cables) {
        // Any colour other than white counts as lit.
        if (MiniGameHelper::sameColour(entry.second->getColor(), UNLIT)) return false;
    }
    return true;
}

// Acts once per board, as cleared stays true until setup() loads another. The story closes after
// 1.5 s. In a replay the label shows at 1.5 s, the retry screen begins at 3.5 s, and its buttons
// take touches at 5.5 s, after a wait of 1.5 s and a fade of 0.5 s.
void EffectorGame::clearAnimation() {
    if (cleared) return;
    cleared = true;
    // A hint still turning ends with the clear, so that the next board turns normally.
    hintRunning = false;
    const float block = bonus ? REPLAY_CLEAR_BLOCK : STORY_CLEAR_BLOCK;
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(block);
    manager->hiddenButtons(block);
    ItemManager::getInstance()->removeItem(ItemIds::EFFECTOR);
    // The story's outcome with the item's use: input is blocked until the game closes.
    if (!bonus) ProgressManager::getInstance()->complateCondition(ConditionIds::EFFECTOR_GAME_SOLVED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    // The second argument is true when the hint button is hidden, which is how incentive() leaves
    // it.
    MiniGameHelper::writeClearMarks(level, !hintButton->isVisible());
    runAction(engine::Sequence::create(engine::DelayTime::create(CLEAR_NEXT_DELAY), engine::CallFunc::create([this] {
        if (!bonus) {
            close();
            return;
        }
        showClearLabel();
        runAction(engine::Sequence::create(engine::DelayTime::create(RETRY_SCREEN_DELAY), engine::CallFunc::create([this] {
            clearLabel->runAction(engine::FadeOut::create(RETRY_FADE_OUT));
            blackOverlay->setVisible(true);
            blackOverlay->setTouchEnabled(true);
            blackOverlay->runAction(engine::Sequence::create(engine::DelayTime::create(RETRY_WAIT),
                                                             engine::FadeIn::create(RETRY_FADE_IN)));
            // The retry screen offers the next board too, so that every level can be reached.
            std::vector<engine::ui::Widget*> offers{retryButton};
            if (level < maxLevel) offers.push_back(nextButton);
            for (engine::ui::Widget* offer : offers) {
                offer->setOpacity(0);
                offer->setVisible(true);
                // Touch returns only when the fade-in has ended, so an offer cannot be pressed
                // while it is still appearing.
                offer->setTouchEnabled(false);
                offer->setLocalZOrder(RETRY_Z);
                offer->runAction(engine::Sequence::create(
                    engine::DelayTime::create(RETRY_WAIT), engine::FadeIn::create(RETRY_FADE_IN),
                    engine::CallFunc::create([offer] { offer->setTouchEnabled(true); })));
            }
        })));
    })));
}

void EffectorGame::close() {
    // The copy held by the callback keeps the game alive until the fade has called back.
    engine::RefPtr<EffectorGame> self(this);
    SceneManager::getInstance()->fade([self] { MiniGameHelper::popIfTop(self.get()); });
}

void EffectorGame::next() {
    hideRetryScreen();
    ++level;
    setup();
}

void EffectorGame::restart() {
    blackOverlay->setTouchEnabled(false);
    engine::RefPtr<EffectorGame> self(this);
    // The board is swapped inside the fade's callback. If the game has left its parent by then,
    // there is nothing to rebuild, and self only keeps the object valid for that test.
    SceneManager::getInstance()->fade([self] {
        if (!self->getParent()) return;
        self->setup();
        self->levelPanel->setVisible(false);
    });
}

bool EffectorGame::canShowHint() { return hintButton->isVisible(); }

// Queues one step per second. With 9 effectors there are 6 steps, at 1 to 6 s, for indexes 0 to 5.
// The input block has no duration here, so the last step, or setup() if it comes first, has to end
// it.
void EffectorGame::incentive() {
    hintButton->setVisible(false);
    hintRunning = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // The size is cast before the subtraction, so 2 effectors give -1 and not a huge unsigned
    // number.
    const int steps = static_cast<int>(effectors.size()) - HINT_LEAVES;
    if (steps <= 0) {
        // A board this small has no step to end the hint: end it now.
        hintRunning = false;
        GameManager::getInstance()->endIgnoringInteractionEvents();
        return;
    }
    for (int i = 0; i < steps; ++i) {
        MiniGameHelper::afterOnBoard(this, static_cast<float>(i + 1), [this, i, steps] { hintStep(i, steps - 1); });
    }
}

void EffectorGame::hintStep(int index, int last) {
    if (cleared || index >= static_cast<int>(effectors.size())) return;
    engine::ui::Widget* effector = effectors[static_cast<size_t>(index)];
    // Must come before hintRunning is cleared below: rotateEffector() reads the flag to choose the
    // angle, and the last effector would otherwise turn by a mere quarter.
    rotateEffector(effector);
    effector->setTouchEnabled(false);
    // Switched off before the tint so that the yellow stays on the tile itself and does not pass
    // to the coloured sides inside it.
    effector->setCascadeColorEnabled(false);
    effector->setColor(LIT);
    if (index == last) {
        hintRunning = false;
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }
}

void EffectorGame::startAnimation() {}

void EffectorGame::showAlart() {
    levelPanel->setVisible(false);
    alart->setVisible(true);
    auto* sentences = SentenceManager::getInstance();
    const std::string font = sentences->getFontName();
    if (auto* close = alart->getChildByName<engine::ui::Widget*>("close")) {
        setWidgetEvent(close, [this] {
            alart->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, BUTTON_VOLUME);
        });
    }
    if (auto* label = alart->getChildByName<engine::ui::Text*>(ObjectConstants::ObjectName::LABEL)) {
        label->setFontName(font);
        label->setString(sentences->getSentence(CLOSE_SENTENCE));
    }
    const SentenceManager::SentenceType titles[] = {AGAIN_SENTENCE, NEW_BOARD_SENTENCE};
    // Both choices restart the current level; they differ only in their titles. A choice missing
    // from the scene is skipped.
    for (int n = 1; n <= 2; ++n) {
        auto* choice = alart->getChildByName<engine::ui::Button*>(std::to_string(n));
        if (!choice) continue;
        choice->setTitleFontName(font);
        choice->setTitleText(sentences->getSentence(titles[n - 1]));
        setWidgetEvent(choice, [this] {
            alart->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
            restart();
        });
    }
}

void EffectorGame::showLevelSelect() { restart(); }

void EffectorGame::showParticle(const engine::Vec2& point) { MiniGameHelper::showParticle(this, point); }

// Logs a name only on an exact match with one of the four table colours; any other colour logs
// nothing.
void EffectorGame::getColorEffector(const engine::Color3B& color) {
    struct Named {
        engine::Color3B color;
        const char* name;
    };
    static const Named NAMES[] = {{engine::Color3B(255, 255, 0), "yellow"},
                                  {engine::Color3B(165, 42, 42), "red"},
                                  {engine::Color3B(144, 238, 144), "green"},
                                  {engine::Color3B(30, 144, 255), "blue"}};
    for (const Named& named : NAMES) {
        if (MiniGameHelper::sameColour(named.color, color)) engine::log("%s", named.name);
    }
}

bool EffectorGame::onContactBegin(engine::PhysicsContact&) { return true; }
