/*
 * Puts the book back and swaps this close-up for the mended row. canMix accepts the book, mix
 * spends it and starts a scene fade, and the fade's callback runs close. close takes this layer
 * off and leaves it to the play scene to push TvBoardBooks9 a moment later.
 */
#include "chapters/hotel_day/TvBoardBooksBroken9.h"

#include "chapters/hotel_day/TvBoardBooks9.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

TvBoardBooksBroken9* TvBoardBooksBroken9::create() { return engine::finishCreate(new TvBoardBooksBroken9()); }

bool TvBoardBooksBroken9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchWidget = frontWidget("touch");
    if (!touchWidget) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool TvBoardBooksBroken9::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BOOK && isFingerOnTarget(touchWidget);
}

void TvBoardBooksBroken9::mix() {
    // The book is used up at once: a second drop in the same frame puts nothing back again.
    if (ProgressManager::isUsed(ItemIds::BOOK)) return;
    ItemManager::getInstance()->removeItem(ItemIds::BOOK);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(MIX_BLOCK);
    game->hiddenButtons(MIX_BLOCK);
    // The fade calls back later, so it holds a counted reference: the layer stays alive until then
    // even if it has been taken off the scene.
    engine::RefPtr<TvBoardBooksBroken9> self(this);
    SceneManager::getInstance()->fade([self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOSE_BOOK, 1.0f);
        self->close();
    });
}

void TvBoardBooksBroken9::close() {
    GameScene* game = FrameworkCommon::runningGameScene();
    // removeObjectLayer names no layer, so this check ensures that the one on top is this one
    // before it is called.
    if (!game || game->getCurrentObjectLayer() != this) return;
    game->removeObjectLayer();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOSE_BOOK, 1.0f);
    // Pushed by the play scene, since this layer is on its way out; only over the cabinet it
    // left on top.
    engine::RefPtr<ObjectLayer> below(game->getCurrentObjectLayer());
    // Read after the removal, below is the layer that was underneath. If another is on top 0.1 s
    // later, the mended row is not pushed. The counted reference also keeps the address from being
    // reused by a new layer, which would make the comparison match wrongly.
    game->runAction(engine::Sequence::create(engine::DelayTime::create(BOOKS_DELAY), engine::CallFunc::create([below] {
        GameScene* scene = FrameworkCommon::runningGameScene();
        if (scene && scene->getCurrentObjectLayer() == below.get()) scene->addObjectLayer(TvBoardBooks9::create());
    })));
}
