/*
 * Answers taps on a table bell with a knock or a ring, depending on whether the wine is shown.
 * loadLayer sets that widget from the corkscrew's use, and tapBell reads its visibility instead of
 * asking progress again. A ring records its condition and leaves through close under the fade.
 */
#include "chapters/evening_town/TableRightBell21.h"

#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

TableRightBell21* TableRightBell21::create() { return engine::finishCreate(new TableRightBell21()); }

bool TableRightBell21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{spot, "touch"}, {bell, "bell"}, {wine, "wine"}})) return false;
    TableRightBell21* self = this;
    setWidgetEvent(spot, [self] { self->tapBell(); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    endCloseUp();
    return true;
}

void TableRightBell21::loadLayer() {
    spot->setVisible(!ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    wine->setVisible(ProgressManager::isUsed(ItemIds::EVENING_CORKSCREW));
}

void TableRightBell21::tapBell() {
    // One ring per visit; loadLayer hides the spot on later visits.
    if (rung) return;
    if (!wine->isVisible()) {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, 0.4f);
        // The spot is hidden for the 1 s pause, so quick taps do not pile up knocks.
        spot->setVisible(false);
        engine::ui::Widget* knocked = spot;
        after(KNOCK_PAUSE, [knocked] { knocked->setVisible(true); });
        return;
    }
    rung = true;
    bell->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(0.2f),
                                             engine::FadeOut::create(0.2f)));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CALL_BELL, 1.0f, 0.1f);
    // The 5 s block covers the 0.6 s flash of the bell and the 1 s wait before the fade.
    GameManager::getInstance()->beginIgnoringInteractionEvents(RING_BLOCK);
    GameManager::getInstance()->hiddenButtons(RING_BLOCK);
    ProgressManager::getInstance()->complateCondition(ConditionIds::RIGHT_TABLE_BELL_RUNG);
    // The fade's callback is close(): the bell leaves on the dark, only while it is on top.
    closeUnderFade(FADE_AFTER);
}

void TableRightBell21::close() {
    // Does nothing without a running game scene, and leaves the stack alone if another layer is on
    // top.
    if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(this);
}
