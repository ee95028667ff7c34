/*
 * Fits this chapter's pictures and closing into the shared picture opening. init hands over two
 * callbacks, close for the end and start for the first pan; nextScene supplies two further panel
 * names and the same close for the last step. Music begins in start, or in close when the skip
 * comes first.
 */
#include "chapters/night_town/Opening1.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/ui/Button.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "ui/TutorialLayer.h"

Opening1* Opening1::create() { return engine::finishCreate(new Opening1()); }

bool Opening1::init() {
    Opening1* self = this;
    return initChapterOpening(
        LAYER_NAME, "View1 3.png", "View1 4.png", [self] { self->close(); }, [self] { self->start(); });
}

void Opening1::start() {
    started = true;
    skip->getTitleRenderer()->enableShadow(engine::Color4B::BLACK, engine::Size(2, -2), 0);
    nextScene();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

void Opening1::nextScene() {
    Opening1* self = this;
    panAndSchedule("View4", "OverThere2", [self] { self->close(); });
}

void Opening1::close() {
    if (closing) return;
    closing = true;
    // Skipped before the first pan: the chapter still gets its music.
    if (!started) SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    // The tutorial pages go to the main scene, not to this layer, which is being closed; the
    // condition is recorded even if there is no main scene.
    darkenAndClose([] {
        if (Vesk::Scene* main = SceneManager::getInstance()->getMainLayer()) {
            if (TutorialLayer* pages = TutorialLayer::create()) main->addChild(pages);
        }
        ProgressManager::getInstance()->complateCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN);
    });
}
