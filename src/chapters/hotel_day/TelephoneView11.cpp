/*
 * Takes the handset used on the telephone and carries the game into the chapter's ending. canMix
 * accepts the use, mix spends the item and starts two fades, and the end of the longer fade calls
 * close, which pushes the next layer from inside a scene fade.
 */
#include "chapters/hotel_day/TelephoneView11.h"

#include "chapters/hotel_day/Telephone11.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

TelephoneView11* TelephoneView11::create() { return engine::finishCreate(new TelephoneView11()); }

TelephoneView11::~TelephoneView11() { LayerDress::forgetTexture(broken); }

bool TelephoneView11::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    broken = frontWidget("broken");
    touchSpot = frontWidget("touch");
    empty = frontWidget("empty");
    // A missing widget fails init here, so canMix, mix and close use the three pointers without
    // checking them.
    if (!broken || !touchSpot || !empty) return false;
    setMixTapEvent(touchSpot);
    endCloseUp();
    return true;
}

bool TelephoneView11::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::HANDSET && isFingerOnTarget(touchSpot);
}

void TelephoneView11::mix() {
    ItemManager::getInstance()->removeItem(ItemIds::HANDSET);
    GameManager::getInstance()->beginIgnoringInteractionEvents(ENDING_BLOCK);
    GameManager::getInstance()->hiddenButtons(ENDING_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    empty->runAction(engine::FadeOut::create(EMPTY_FADE));
    TelephoneView11* self = this;
    // close is reached 3 s after the use (2 s wait, 1 s fade) and waits 1 s more, so the scene
    // fade starts at about 4 s, well inside the 20.5 s block.
    broken->runAction(engine::Sequence::create(engine::DelayTime::create(BROKEN_WAIT),
                                               engine::FadeOut::create(BROKEN_FADE),
                                               engine::CallFunc::create([self] { self->close(); })));
}

void TelephoneView11::close() {
    after(FADE_WAIT, [] {
        SceneManager::getInstance()->fade([] {
            // The play scene is looked up when the fade calls back, not when it is ordered; with
            // none running, nothing is pushed.
            if (GameScene* game = FrameworkCommon::runningGameScene()) game->addObjectLayer(Telephone11::create());
        });
    });
}
