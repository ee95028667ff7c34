/*
 * Ties the tutorial's four-bar lock to the coach-mark step counter: the step decides whether the
 * right answer counts, and building the lock at the second step moves the counter on by itself.
 */
#include "chapters/night_town/TutorialInput.h"

#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/SoundManager.h"

const std::vector<int> TutorialInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four pictures on the tutorial box's lid, left to right.
const std::vector<int> TutorialInput::CORRECT_BAR_LIST = {1, 4, 2, 3};
// Copies DEFAULT_BAR_LIST, so it must stay defined below it.
std::vector<int> TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;

TutorialInput::TutorialInput()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::TUTORIAL_BOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = 4}) {}

TutorialInput::~TutorialInput() {
    auto* wall = views.empty() ? nullptr : dynamic_cast<engine::ui::ImageView*>(views.at(0));
    if (wall && !wall->getRenderFile().empty())
        engine::TextureCache::getInstance().removeTextureForKey(wall->getRenderFile());
}

TutorialInput* TutorialInput::create() { return engine::finishCreate(new TutorialInput()); }

bool TutorialInput::init() {
    if (!initLock()) return false;
    // Comes before setupBars, so the bars are set up after the shared list may have been cleared.
    showLayer();
    if (!setupBars()) return false;
    finishInit();
    return true;
}

void TutorialInput::showLayer() {
    if (TutorialSentence::count != COACH_STEP) return;
    // Only the full answer {1, 4, 2, 3} goes back to zeros; a partly set lock keeps its state.
    if (currentBarList == CORRECT_BAR_LIST) currentBarList = DEFAULT_BAR_LIST;
    // The coach mark raises the step to SOLVE_STEP, which makes the lock solvable.
    TutorialSentence::present(COACH_SENTENCE);
}

bool TutorialInput::prerequisite() const { return TutorialSentence::count == SOLVE_STEP; }
