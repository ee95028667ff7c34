/*
 * Sets up a four-bar level lock and fills in its hooks: a gate on the hit target, the removal of
 * the rifle, and the straws' fade at the end. The bar states live in a static list, but whether
 * the lock is solved comes from the progress record, which init reads to choose the finished or
 * the open picture.
 */
#include "chapters/night_town/CounterJuiceInput.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/SoundManager.h"

const std::vector<int> CounterJuiceInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The glasses on the bottle's label, filled to three, one, two and none of three marks.
const std::vector<int> CounterJuiceInput::CORRECT_BAR_LIST = {3, 1, 2, 0};
// Needs the defaults above it already built, which the order of definition ensures.
std::vector<int> CounterJuiceInput::currentBarList = CounterJuiceInput::DEFAULT_BAR_LIST;

CounterJuiceInput::CounterJuiceInput()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::COUNTER_JUICE_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList, .pictures = 3,
               .display = Display::LEVEL, .pressSound = SoundManager::fileName::JUICE_INPUT}) {}

CounterJuiceInput::~CounterJuiceInput() {
    auto* picture = dynamic_cast<engine::ui::ImageView*>(straw);
    // When init failed before straw was found, the cast of null gives null and nothing is removed.
    // Otherwise the texture leaves the cache by its file name.
    if (picture && !picture->getRenderFile().empty())
        engine::TextureCache::getInstance().removeTextureForKey(picture->getRenderFile());
}

CounterJuiceInput* CounterJuiceInput::create() { return engine::finishCreate(new CounterJuiceInput()); }

bool CounterJuiceInput::init() {
    if (!initLock()) return false;
    straw = findNode<engine::ui::Widget>(front(), "straw", LAYER_NAME);
    straw2 = findNode<engine::ui::Widget>(front(), "4/straw2", LAYER_NAME);
    if (!straw || !straw2) return false;
    bool solved = ProgressManager::isComplete(lockCondition);
    // Hidden by opacity, so that endAction can fade the straws in from 0; a lock solved earlier
    // shows them at once.
    straw->setOpacity(solved ? 255 : 0);
    straw2->setOpacity(solved ? 255 : 0);
    // A solved dispenser shows the answer whatever the current list holds.
    if (!setupBars(solved ? CORRECT_BAR_LIST : currentBarList)) return false;
    finishInit();
    return true;
}

bool CounterJuiceInput::prerequisite() const { return ProgressManager::isComplete(ConditionIds::TARGET_HIT); }

void CounterJuiceInput::beforeCondition() { ItemManager::getInstance()->removeItem(ItemIds::RIFLE_WITH_SCOPE); }

void CounterJuiceInput::endAction() {
    straw->runAction(engine::FadeIn::create(STRAW_FADE));
    straw2->runAction(engine::FadeIn::create(STRAW_FADE));
}
