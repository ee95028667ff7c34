/*
 * Runs a lock of three linked meters, solved by matching the answer or by skipping. A press goes
 * through press to stepMeter for each meter it moves, all working on the static list that the base
 * lock was given by address. The skip path runs from the dialog through ClearFlg to incentive,
 * which closes the lock.
 */
#include "chapters/evening_town/BlueBoxMeter24.h"

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/SentenceManager.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

const engine::Color3B BlueBoxMeter24::YELLOW(255, 255, 0);
const engine::Color3B BlueBoxMeter24::WHITE(255, 255, 255);
const std::vector<int> BlueBoxMeter24::DEFAULT_BAR_LIST = {1, 1, 1};
// The three gauges painted on the blue box's side (BlueBox24, "touch"), left to right.
const std::vector<int> BlueBoxMeter24::CORRECT_BAR_LIST = {5, 3, 6};
// Must stay below DEFAULT_BAR_LIST, since it copies that list and statics in one source file are
// initialised from top to bottom.
std::vector<int> BlueBoxMeter24::currentBarList = BlueBoxMeter24::DEFAULT_BAR_LIST;
int BlueBoxMeter24::count = 0;
bool BlueBoxMeter24::ClearFlg = false;

BlueBoxMeter24::BlueBoxMeter24()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::BLUE_BOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

BlueBoxMeter24* BlueBoxMeter24::create() { return engine::finishCreate(new BlueBoxMeter24()); }

// The flag is static, so it is cleared here to keep a pending skip from reaching the next lock
// that is opened.
BlueBoxMeter24::~BlueBoxMeter24() { ClearFlg = false; }

bool BlueBoxMeter24::init() {
    if (!initLock()) return false;
    // The meter keeps nothing between openings.
    currentBarList = DEFAULT_BAR_LIST;
    if (!setupBars()) return false;
    // Buttons "1" to "3" go into slots 0 to 2, which makes meters[1] the middle one, as press
    // expects.
    for (int n = 1; n <= BUTTONS; ++n)
        meters[static_cast<size_t>(n - 1)] = front()->getChildByName<engine::ui::Button*>(Vesk::Common::to_string(n));
    if (!requireNodes(front(), LAYER_NAME, {{gameSkip, "gameSkip"}})) return false;
    finishInit();
    gameSkip->setVisible(true);
    if (NativeLauncher::isTablet()) front()->setPositionY(front()->getPositionY() - TABLET_DROP);
    BlueBoxMeter24* self = this;
    setWidgetEvent(gameSkip, [self] { self->showSkipDialog(); });
    return true;
}

// From 1, 1, 1 a press on "1" gives 2, 2, 1 and a press on "2" gives 2, 2, 2. The answer 5, 3, 6
// is reached with three presses on "1", one on "2" and four on "3": the middle meter then moves 8
// steps, which wraps past 6 to 3.
void BlueBoxMeter24::press(engine::ui::Button* button, engine::Node*) {
    if (!acceptsPress()) return;
    const int index = indexFromName(button, currentBarList.size());
    if (index < 0) return;
    pressed();
    // Counts the press once, however many meters it moves.
    ++count;
    stepMeter(button);
    // The middle meter moves with either outer one; a press on it moves both outer ones.
    if (index == 1) {
        stepMeter(meters[0]);
        stepMeter(meters[2]);
    } else {
        stepMeter(meters[1]);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

void BlueBoxMeter24::stepMeter(engine::ui::Button* button) {
    int state = step(button, button);
    if (state < 0) return;
    // Every other state sets white again, so the tint goes when the meter moves on from 4 to 5.
    button->setColor(state == YELLOW_STATE ? YELLOW : WHITE);
}

bool BlueBoxMeter24::canShowHint() { return gameSkip && gameSkip->isVisible(); }

void BlueBoxMeter24::incentive() {
    if (!ClearFlg) return;
    ClearFlg = false;
    // Once: the solve path's own test and a second skip find it done.
    if (fired) return;
    fired = true;
    close();
}

void BlueBoxMeter24::showSkipDialog() {
    SentenceManager* sentences = SentenceManager::getInstance();
    // Joined without a separator, so any gap between the two has to be in the sentences
    // themselves.
    const std::string text = sentences->getSentence(SKIP_SENTENCE_1) + sentences->getSentence(SKIP_SENTENCE_2);
    BlueBoxMeter24* self = this;
    MiniGameHelper::showSkipDialog(text, [self] {
        // Has to be set first, as incentive returns at once without it.
        ClearFlg = true;
        self->incentive();
    });
}
