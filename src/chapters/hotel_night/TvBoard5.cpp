#include "chapters/hotel_night/TvBoard5.h"

#include "chapters/hotel_night/TvBoardLeft5.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "minigames/DrawObjGame.h"

TvBoard5* TvBoard5::create() { return engine::finishCreate(new TvBoard5()); }

TvBoard5::~TvBoard5() { LayerDress::forgetTextures({disp, number}); }

bool TvBoard5::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{left, "left"}, {disp, "disp"}, {number, "number"}, {white, "white"}})) return false;
    TvBoard5* self = this;
    setWidgetEvent(disp, [self] { self->tapScreen(); });
    setWidgetEvent(left, [self] { self->showNextLayer(TvBoardLeft5::create()); });
    endCloseUp();
    return true;
}

void TvBoard5::loadLayer() {
    const bool switchedOn = ProgressManager::isComplete(ConditionIds::TV_SWITCHED_ON);
    const bool solved = ProgressManager::isComplete(ConditionIds::LINE_DRAWING_SOLVED);
    const bool remoteUsed = ProgressManager::isUsed(ItemIds::REMOCON);
    disp->setScaleY(switchedOn && !solved ? 1.0f : 0.0f);
    number->setVisible(solved);
    white->setVisible(!remoteUsed);
    if (remoteUsed && !switchedOn) switchOn();
}

void TvBoard5::switchOn() {
    // Completed before the screen moves, so a second drawing never starts the sequence again.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TV_SWITCHED_ON);
    TvBoard5* self = this;
    disp->runAction(engine::Sequence::create(engine::DelayTime::create(SCREEN_DELAY),
                                             engine::ScaleTo::create(SCREEN_GROW, 1.0f),
                                             engine::CallFunc::create([self] { self->close(); })));
}

// Only the lit screen starts the game: the dark one is collapsed, and before the remote or after
// the solve the game must not be reachable from here.
void TvBoard5::tapScreen() {
    if (!ProgressManager::isComplete(ConditionIds::TV_SWITCHED_ON) ||
        ProgressManager::isComplete(ConditionIds::LINE_DRAWING_SOLVED))
        return;
    showNextLayer(DrawObjGame::create());
}

void TvBoard5::close() {
    engine::RefPtr<TvBoard5> self(this);
    after(CLOSE_DELAY, [self] {
        // The player has moved on (the lit screen's game is open): nothing to cover, nothing to pop.
        GameScene* game = FrameworkCommon::runningGameScene();
        if (!game || game->getCurrentObjectLayer() != self.get()) return;
        SceneManager::getInstance()->fade([self] {
            if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self.get());
        });
    });
}
