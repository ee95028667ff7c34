/*
 * Runs the disc puzzle on boards read from scene files. A disc's tag is the number of the peg it
 * stands on and a peg's name is that same number, so the rules compare tags and widths, while
 * positions serve for drawing and for finding the top disc. A tap goes through the peg's listener
 * to up, put or cancel, with liftedDisc as the state between two taps; a landing that passes
 * isCorrect leads to clearAnimation. The visibility of the hint and skip buttons is state as well:
 * setup reads it to choose the board, so it must be set before a rebuild.
 */
#include "minigames/TowerOfHanoi.h"

#include <utility>

#include "data/Common.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

// The dialog's Yes sets this just before it calls incentive, which uses it up.
bool TowerOfHanoi::ClearFlg = false;

namespace {

const char* const ROOT = "root";
const char* const BASE = "base";
const char* const LEVEL = "level";
const char* const SELECT = "select";
const char* const GAME_SKIP = "gameSkip";
const char* const CLOSE = "close";
const char* const PEG_PREFIX = "touch";

constexpr float BOARD_SCALE = 0.97f;
constexpr float MOVE_TIME = 0.2f;
constexpr float EASE_RATE = 2.0f;
constexpr float LIFT_BLOCK = 0.2f;
// Covers the two moves of a put, 0.2 s sideways and 0.2 s down, so that no tap arrives before the
// disc has landed.
constexpr float PUT_BLOCK = 0.4f;
constexpr float CLEAR_BLOCK = 2.0f;
constexpr float STORY_CLOSE_DELAY = 2.0f;
constexpr float REPLAY_PANEL_DELAY = 4.0f;
constexpr float BUTTON_VOLUME = 0.7f;
constexpr float DISC_FONT_SIZE = 22.0f;
// The hint board counts this disc on the third peg.
constexpr int HINT_DISC = 5;
constexpr int HINT_DISC_PEG = 3;

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseInOut::create(action, EASE_RATE); }

}  // namespace

TowerOfHanoi* TowerOfHanoi::create() { return engine::finishCreate(new TowerOfHanoi()); }

// A skip request never outlives the game it was made for.
TowerOfHanoi::~TowerOfHanoi() { ClearFlg = false; }

bool TowerOfHanoi::init() {
    if (!GameLayer::init()) return false;
    maxLevel = MAX_LEVEL;
    fileName = LAYER_NAME;
    if (!startMiniGame(fileName, ConditionIds::HANOI_TUTORIAL_SEEN, FIRST_PAGE_SENTENCE, false)) return false;
    engine::Node* scene = views.at(0)->getParent();
    base = findNode<engine::ui::ImageView>(scene, BASE, fileName);
    levelPanel = findNode<engine::ui::Widget>(scene, LEVEL, fileName);
    selectButton = findNode<engine::ui::Widget>(scene, SELECT, fileName);
    gameSkipButton = findNode<engine::ui::Widget>(scene, GAME_SKIP, fileName);
    if (!base || !levelPanel || !selectButton || !gameSkipButton || !hintButton || !restartButton) {
        if (!hintButton || !restartButton) engine::log("%s: no \"hint\" or no \"restart\"", fileName.c_str());
        return false;
    }
    // showLevelSelect uses the close button and the numbered buttons without a null check, so a
    // panel that lacks one of them must fail here.
    if (!findNode<engine::ui::Widget>(levelPanel, CLOSE, fileName)) return false;
    for (int n = 1; n <= LEVEL_COUNT; ++n) {
        if (!findNode<engine::ui::Button>(levelPanel, std::to_string(n), fileName)) return false;
    }

    setWidgetEvent(gameSkipButton, [this] {
        // The dialog's function holds a reference of its own, so the game still exists when Yes is
        // tapped.
        engine::RefPtr<TowerOfHanoi> self(this);
        MiniGameHelper::showSkipDialog([self] {
            ClearFlg = true;
            self->incentive();
        });
    });
    level = 1;
    // This has to come before setup, which takes a hidden hint button in the story as the request
    // for the hint board.
    hintButton->setVisible(!bonus);
    if (bonus) {
        // In replay no board exists until a level is chosen; the button's tap sets the level and
        // restart builds it.
        showLevelSelect();
    } else {
        setup();
    }
    setWidgetEvent(selectButton, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
        showLevelSelect();
    });
    adjusumentBarSize("FindGame");
    show();
    selectButton->setPositionY(restartButton->getPositionY());
    gameSkipButton->setPositionY(restartButton->getPositionY());
    selectButton->setVisible(bonus);
    auto* sentences = SentenceManager::getInstance();
    for (auto [button, caption] : {std::pair{selectButton, LEVEL_TITLE_BEFORE_FIRST}, std::pair{gameSkipButton, SKIP_TITLE}}) {
        if (auto* titled = dynamic_cast<engine::ui::Button*>(button)) {
            titled->setTitleFontName(sentences->getFontName());
            titled->setTitleText(sentences->getSentence(caption));
        }
    }
    startTutorial(ProgressManager::isComplete(ConditionIds::HANOI_TUTORIAL_SEEN), [] {});
    return true;
}

void TowerOfHanoi::update(float) {}

void TowerOfHanoi::touch(const engine::Vec2& point) { lastPoint = point; }
void TowerOfHanoi::touchMoved(const engine::Vec2& point) { lastPoint = point; }
void TowerOfHanoi::touchEnded(const engine::Vec2& point) { lastPoint = point; }

void TowerOfHanoi::showLevelSelect() {
    clearLabel->setOpacity(0);
    blackOverlay->setVisible(false);
    levelPanel->setVisible(true);
    auto* sounds = SoundManager::getInstance();
    sounds->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
    auto* sentences = SentenceManager::getInstance();
    const std::string font = sentences->getFontName();

    auto* close = levelPanel->getChildByName<engine::ui::Widget*>(CLOSE);
    if (auto* label = close->getChildByName<engine::ui::Text*>(ObjectConstants::ObjectName::LABEL)) {
        label->setFontName(font);
        label->setString(sentences->getSentence(CLOSE_SENTENCE));
    }
    setWidgetEvent(close, [this] {
        levelPanel->setVisible(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, BUTTON_VOLUME);
    });
    auto& store = engine::UserDefault::getInstance();
    for (int n = 1; n <= LEVEL_COUNT; ++n) {
        auto* button = levelPanel->getChildByName<engine::ui::Button*>(std::to_string(n));
        if (auto* mark = button->getChildByName(ObjectConstants::ObjectName::LABEL)) {
            // The marks come from the keys clearAnimation writes, such as "TowerOfHanoi3" for
            // level 3. They are for show: a level without a mark can be chosen too.
            mark->setVisible(store.getBoolForKey(KEY + std::to_string(n)));
        }
        button->setTitleFontName(font);
        // The titles follow the select button's own caption, sentence 18: level 1 takes sentence
        // 19 and level 4 sentence 22.
        button->setTitleText(sentences->getSentence(LEVEL_TITLE_BEFORE_FIRST + n));
        setWidgetEvent(button, [this, n] {
            levelPanel->setVisible(false);
            level = n;
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, BUTTON_VOLUME);
            restart();
        });
    }
}

void TowerOfHanoi::setup() {
    MiniGameHelper::stopBoardSteps({this});
    if (base->getChildByName(ROOT)) base->removeChildByName(ROOT);
    // These are bare pointers into the board just removed, so they are cleared before the load can
    // fail. After a failed load the list stays empty, which isCorrect does not count as solved.
    liftedDisc = nullptr;
    pegCount = 0;
    discs.clear();
    // The hint button is hidden in replay as well, hence the test of bonus; without it a chosen
    // level would load the hint board instead of, say, "TowerOfHanoi3.csb".
    const bool hintBoard = !hintButton->isVisible() && !bonus;
    const std::string file = hintBoard ? std::string(HINT_BOARD) : KEY + std::to_string(level) + ".csb";
    engine::Node* board = engine::SceneReader::createNodeWithFile(file);
    if (!board) {
        engine::log("TowerOfHanoi: no board \"%s\"", file.c_str());
        return;
    }
    board->setName(ROOT);
    base->addChild(board);
    base->setScale(BOARD_SCALE);

    // Discs must be numbered without a gap from 1, because the first missing number ends the
    // search: a board with "1", "2" and "4" plays with two discs.
    for (int n = 1; n <= MAX_DISCS; ++n) {
        auto* disc = board->getChildByName<engine::ui::ImageView*>(std::to_string(n));
        if (!disc) break;
        // Every disc begins on peg 1 as far as the rules go.
        disc->setTag(1);
        // The board gives each disc its size (its width decides what it may stand on); the
        // picture is drawn to that size.
        const engine::Size size = disc->getContentSize();
        disc->loadTexture(DISC_PICTURE);
        disc->setScale9Enabled(false);
        disc->setContentSize(size);
        if (engine::ui::Text* number = engine::ui::Text::create(std::to_string(n), DISC_FONT, DISC_FONT_SIZE)) {
            number->setTextColor(engine::Color4B(0, 0, 0, 255));
            number->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            disc->addChild(number);
        }
        discs.push_back(disc);
    }
    // The skip button becomes visible together with the hint board. Only the tag changes here, so
    // the board file itself has to draw disc 5 on the third peg; the size test keeps the index
    // within the list.
    if (gameSkipButton->isVisible() && static_cast<int>(discs.size()) >= HINT_DISC) {
        discs[HINT_DISC - 1]->setTag(HINT_DISC_PEG);
    }
    for (int m = 1; m <= MAX_PEGS; ++m) {
        auto* peg = board->getChildByName<engine::ui::ImageView*>(PEG_PREFIX + std::to_string(m));
        if (!peg) break;
        // From "touch2" to "2": getTopObject and put turn the name into the number they compare
        // with the tags. As pegs are counted without a gap, pegCount is also the number of the
        // last peg, the goal.
        peg->setName(std::to_string(m));
        ++pegCount;
        setupTouchEvent(peg);
    }
}

void TowerOfHanoi::setupTouchEvent(engine::ui::ImageView* peg) {
    peg->addTouchEventListener([this, peg](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN) return;
        // The first tap lifts and the second decides. A first tap on an empty peg does nothing.
        if (!liftedDisc) {
            if (getTopObject(peg)) up(peg);
        } else if (canPut(peg)) {
            put(peg);
        } else {
            cancel(peg);
        }
    });
}

engine::ui::ImageView* TowerOfHanoi::getTopObject(engine::ui::ImageView* peg) {
    const int number = Vesk::Common::stoi(peg->getName());
    engine::ui::ImageView* top = nullptr;
    // The top disc is the one with the greatest height among those tagged with this peg. A lifted
    // disc keeps its tag until put, so it is still found as the top of the peg it came from.
    for (engine::ui::ImageView* disc : discs) {
        if (disc->getTag() != number) continue;
        if (!top || disc->getPositionY() > top->getPositionY()) top = disc;
    }
    return top;
}

void TowerOfHanoi::up(engine::ui::ImageView* peg) {
    // Blocks input for as long as the lift takes: cancel lowers by a fixed distance and put starts
    // from the current height, so both need the lift to be complete.
    GameManager::getInstance()->beginIgnoringInteractionEvents(LIFT_BLOCK);
    liftedDisc = getTopObject(peg);
    if (!liftedDisc) return;
    liftedDisc->runAction(eased(engine::MoveBy::create(MOVE_TIME, engine::Vec2(0, LIFT))));
}

void TowerOfHanoi::cancel(engine::ui::ImageView*) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(LIFT_BLOCK);
    // The tag was not touched by the lift, so lowering the disc by the same distance is enough to
    // undo the move.
    if (liftedDisc) liftedDisc->runAction(eased(engine::MoveBy::create(MOVE_TIME, engine::Vec2(0, -LIFT))));
    liftedDisc = nullptr;
}

bool TowerOfHanoi::canPut(engine::ui::ImageView* peg) {
    engine::ui::ImageView* top = getTopObject(peg);
    if (!top) return true;
    // The comparison is strict: a top disc 120 wide takes one of 90 and refuses one of 120. This
    // also handles a second tap on the disc's own peg, where the disc is compared with itself,
    // refused, and so lowered by cancel.
    return liftedDisc && top->getContentSize().width > liftedDisc->getContentSize().width;
}

void TowerOfHanoi::put(engine::ui::ImageView* peg) {
    if (!liftedDisc) return;
    const int target = Vesk::Common::stoi(peg->getName());
    // The landing height is the base plus the heights of the discs already there: two discs 40
    // high at scale 1 give 550 + 40 + 40 = 630. The sum must be taken before the lifted disc gets
    // the new tag, or it would count its own height. Fractions are cut off after each disc.
    int landing = LANDING_BASE;
    for (engine::ui::ImageView* disc : discs) {
        if (disc->getTag() != target) continue;
        landing = static_cast<int>(static_cast<float>(landing) + disc->getContentSize().height * disc->getScaleY());
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(PUT_BLOCK);
    engine::ui::ImageView* disc = liftedDisc;
    // The disc belongs to the target peg from here on, although the win is tested only after it
    // has landed.
    disc->setTag(target);
    const float x = peg->getPositionX();
    disc->runAction(engine::Sequence::create(
        eased(engine::MoveTo::create(MOVE_TIME, engine::Vec2(x, disc->getPositionY()))),
        eased(engine::MoveTo::create(MOVE_TIME, engine::Vec2(x, static_cast<float>(landing)))),
        engine::CallFunc::create([this] {
            liftedDisc = nullptr;
            if (isCorrect()) clearAnimation();
        })));
}

bool TowerOfHanoi::isCorrect() {
    // With three pegs, each tag has to be 3.
    for (engine::ui::ImageView* disc : discs) {
        if (disc->getTag() != pegCount) return false;
    }
    return !discs.empty();
}

void TowerOfHanoi::clearAnimation() {
    auto* manager = GameManager::getInstance();
    // The block lasts as long as the story's wait before close; replay adds a longer one below,
    // until the panel opens.
    manager->beginIgnoringInteractionEvents(CLEAR_BLOCK);
    manager->hiddenButtons(CLEAR_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    if (!bonus) {
        runAction(engine::Sequence::create(engine::DelayTime::create(STORY_CLOSE_DELAY),
                                           engine::CallFunc::create([this] { close(); })));
    } else {
        manager->createTouchBlockLayer(REPLAY_PANEL_DELAY);
        manager->hiddenButtons(REPLAY_PANEL_DELAY);
        showClearLabel();
        runAction(engine::Sequence::create(engine::DelayTime::create(REPLAY_PANEL_DELAY),
                                           engine::CallFunc::create([this] { showLevelSelect(); })));
    }
    auto& store = engine::UserDefault::getInstance();
    // Written in the story and in replay, and for an accepted skip too, since incentive ends here
    // as well. The flush comes at once, not after the delay above.
    store.setBoolForKey(KEY + std::to_string(level), true);
    store.flush();
    // The story's outcome with the level's mark: input is blocked until the game closes, and an
    // app ended before that finds the tower solved, not a level to play again.
    if (!bonus) ProgressManager::getInstance()->complateCondition(ConditionIds::HANOI_SOLVED);
}

void TowerOfHanoi::close() {
    GameManager::getInstance()->endIgnoringInteractionEvents();
    MiniGameHelper::popIfTop(this);
}

void TowerOfHanoi::restart() {
    blackOverlay->setTouchEnabled(false);
    engine::RefPtr<TowerOfHanoi> self(this);
    SceneManager::getInstance()->fade([self] {
        // A game popped while the screen went black has no parent any more and is not rebuilt; the
        // reference held by the function keeps the object valid for this test.
        if (self->getParent()) self->setup();
    });
}

bool TowerOfHanoi::canShowHint() { return hintButton->isVisible() || gameSkipButton->isVisible(); }

void TowerOfHanoi::incentive() {
    // The story calls this twice at most to an effect: first the hint button gives way to the skip
    // button and the easier board, then a confirmed skip clears the game.
    if (ClearFlg && gameSkipButton->isVisible()) {
        // One skip, one clear: the request ends with its use.
        ClearFlg = false;
        clearAnimation();
    } else if (hintButton->isVisible()) {
        if (!bonus) gameSkipButton->setVisible(true);
        // Both buttons must have their new state before the rebuild, because setup reads them to
        // pick the hint board and to place disc 5.
        hintButton->setVisible(false);
        restart();
    }
}

void TowerOfHanoi::showParticle(const engine::Vec2& point) { MiniGameHelper::showParticle(this, point); }
void TowerOfHanoi::startAnimation() {}
void TowerOfHanoi::next() {}
