/*
 * Carries out the whole ring of a bell, steered by the Form given to the constructor. beginBell
 * loads the scene and binds the tap to ring. ring plays picture and sound, blocks input and
 * records the result, then waits, fades and calls close.
 */
#include "chapters/night_town/CallBellLayer.h"

#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

// Does not call endCloseUp, so finishing the close-up is left to the caller.
bool CallBellLayer::beginBell(const std::string& layerName, const char* pressedName) {
    if (!beginCloseUp(layerName)) return false;
    if (!requireWidgets({{touchWidget, "touch"}})) return false;
    // A null name means a bell without a picture, while a name that the scene lacks is a failure.
    if (pressedName) {
        pressed = frontWidget(pressedName);
        if (!pressed) return false;
    }
    CallBellLayer* self = this;
    setWidgetEvent(touchWidget, [self] { self->ring(); });
    return true;
}

void CallBellLayer::ring() {
    if (rung) return;
    rung = true;
    // A dipping picture ends visible, a flashing one ends faded out.
    if (pressed && bell.dips)
        pressed->runAction(engine::Sequence::create(engine::FadeOut::create(FLASH), engine::DelayTime::create(FLASH),
                                                    engine::FadeIn::create(FLASH)));
    else if (pressed)
        pressed->runAction(engine::Sequence::create(engine::FadeIn::create(FLASH), engine::DelayTime::create(FLASH),
                                                    engine::FadeOut::create(FLASH)));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CALL_BELL, 1.0f, RING_DELAY);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(WALK_BLOCK);
    game->hiddenButtons(WALK_BLOCK);
    // Position and condition are independent, so a Form may set either or both. With a position,
    // place must not be null, as it is assigned to a std::string.
    if (bell.position) *bell.position = bell.place;
    if (bell.condition) ProgressManager::getInstance()->complateCondition(bell.condition);
    engine::RefPtr<CallBellLayer> self(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(FADE_DELAY), engine::CallFunc::create([self] {
        SceneManager::getInstance()->fade([self] { self->close(); });
    })));
}

void CallBellLayer::close() {
    GameScene* scene = FrameworkCommon::runningGameScene();
    // removeObjectLayer is not told which layer to take, so the bell first makes sure that it is
    // the top one.
    if (!scene || scene->getCurrentObjectLayer() != this) {
        engine::log("%s: no longer on top; the bell leaves the stack as it is", layerFile.c_str());
        return;
    }
    scene->removeObjectLayer();
}
