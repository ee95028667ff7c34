/*
 * Supplies the bar lock with its lists and accepts two answers instead of one. The bar states are
 * static, so a half-set lock is found as it was left when the close-up is opened again. Once
 * solved, the lock removes itself during the fade and lets the scene bring up the counter.
 */
#include "chapters/night_town/TableRightInput1.h"

#include "chapters/night_town/Counter1.h"
#include "data/ConditionIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

const std::vector<int> TableRightInput1::DEFAULT_BAR_LIST = {2, 2, 2};
// Fork, spoon, chopsticks as the left table is laid; from the woman's side of the table the
// same setting reads the other way round, and the lock takes that too.
const std::vector<int> TableRightInput1::CORRECT_BAR_LIST = {1, 3, 4};
// The first answer reversed: the middle 3 keeps its place while 1 and 4 change sides.
const std::vector<int> TableRightInput1::CORRECT_BAR_LIST2 = {4, 3, 1};
// A copy of the defaults, so it must stay defined below them: statics in one file are initialised
// from top to bottom.
std::vector<int> TableRightInput1::currentBarList = TableRightInput1::DEFAULT_BAR_LIST;

TableRightInput1::TableRightInput1()
    : BarLock(
          {.layerName = LAYER_NAME, .lockCondition = ConditionIds::RIGHT_TABLE_LOCK_SOLVED, .blockTime = BLOCK_TIME},
          {.defaults = &DEFAULT_BAR_LIST,
           .answer = &CORRECT_BAR_LIST,
           .current = &currentBarList,
           .pictures = 4,
           .wrapTo = 1,
           .pressSound = SoundManager::fileName::FORK}) {}

TableRightInput1* TableRightInput1::create() { return engine::finishCreate(new TableRightInput1()); }

bool TableRightInput1::init() {
    if (!initLock()) return false;
    if (!setupBars()) return false;
    knife = findNode<engine::ui::Widget>(front(), "knife", LAYER_NAME);
    if (!knife) return false;
    finishInit();
    return true;
}

void TableRightInput1::loadLayer() {
    if (engine::Node* third = front() ? front()->getChildByName("3") : nullptr) third->setOpacity(255);
    if (knife) knife->setOpacity(0);
}

// The base is given only the first list as its answer, so the second is accepted here. Whole lists
// are compared: {4, 3, 1} opens the lock, {1, 3, 1} does not.
bool TableRightInput1::isAnswer() const {
    return currentBarList == CORRECT_BAR_LIST || currentBarList == CORRECT_BAR_LIST2;
}

void TableRightInput1::endAction() {
    // The reference keeps this layer alive until the fade's callback has used it.
    engine::RefPtr<TableRightInput1> self(this);
    SceneManager::getInstance()->fade([self] {
        GameScene* game = FrameworkCommon::runningGameScene();
        // Goes on only while this lock is still the scene's current object layer; otherwise
        // removeObjectLayer would act on something else.
        if (!game || game->getCurrentObjectLayer() != self.get()) return;
        game->removeObjectLayer();
        engine::RefPtr<GameScene> scene(game);
        // The wait runs on the scene because this layer has just been removed from it; the
        // captured reference holds the scene until the counter is added.
        game->runAction(engine::Sequence::create(engine::DelayTime::create(COUNTER_DELAY), engine::CallFunc::create([scene] {
            scene->addObjectLayer(Counter1::create());
        })));
    });
}
