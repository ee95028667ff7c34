/*
 * Steps through three picture panels on a counter and then fades back to the room. init loads the
 * panels and starts a delayed action that calls nextScene, which pans the current panel and
 * schedules either the next panel or the closing. The skip button and the last step both end in
 * close(), which runs its fade on a black layer of the main scene and removes the opening while
 * the screen is dark.
 */
#include "chapters/night_town/Opening.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SentenceLayer.h"
#include "framework/SoundManager.h"
#include "ui/TutorialLayer.h"

namespace {
constexpr float EASE_RATE = 2.0f;
}  // namespace

Opening* Opening::create() { return engine::finishCreate(new Opening()); }

Opening::~Opening() = default;

void Opening::update(float) {}

void Opening::loadLayer() {}

void Opening::action() {}

void Opening::touch(const engine::Vec2&) {
    if (storyWindow) storyWindow->onTouchBegan();
}

// Goes straight to ObjectLayer's close, so it neither sets closing nor records the condition as
// the version without arguments does.
void Opening::close(std::function<void()> callback) { ObjectLayer::close(std::move(callback)); }

bool Opening::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    GameManager::getInstance()->buttonsHidden = true;
    counter = 0;
    if (!loadPanels(LAYER_NAME)) return false;

    placeSkip(SKIP_BELOW_TOP);
    skip->setVisible(false);
    Opening* self = this;
    setWidgetEvent(skip, [self] {
        // Stops the layer's own pending actions first, so the delayed start can't call nextScene
        // once the closing has begun.
        self->stopAllActions();
        self->close();
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(START_DELAY), engine::CallFunc::create([self] {
                                           self->skip->runAction(engine::Sequence::create(
                                               engine::DelayTime::create(SKIP_WAIT),
                                               engine::FadeIn::create(SKIP_FADE_IN)));
                                           self->skip->getTitleRenderer()->enableShadow(
                                               engine::Color4B::BLACK, engine::Size(2, -2), 0);
                                           self->nextScene();
                                       })));
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    loadLayer();
    show();
    dressFirstBars("View1 3.jpg", "View1 4.jpg");
    return true;
}

// The counter picks the step: 1 brings in panel 1, 2 brings in panel 2 and 3 closes; with another
// value the current panel is panned and nothing is scheduled here.
void Opening::nextScene() {
    panCurrent();
    Opening* self = this;
    if (counter == 1) {
        after([self] { self->changePanel(1, "IroriView"); });
    } else if (counter == 2) {
        after([self] {
            self->changePanel(2, "Shishiodoshi", [self] {
                engine::Node* third = self->views.at(2);
                self->water = third->getChildByName("water");
                self->actionNode = third->getChildByName("action");
                self->action();
            });
        });
    } else if (counter == 3) {
        after([self] {
            GameManager::getInstance()->buttonsHidden = false;
            self->close();
            self->removeCache();
        });
    }
}

void Opening::close() {
    if (closing) return;
    closing = true;
    skip->setVisible(false);
    ProgressManager::getInstance()->complateCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN);
    GameManager::getInstance()->createTouchBlockLayer(CLOSE_BLOCK);
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    BaseLayer* black = BaseLayer::create(engine::Color4B(0, 0, 0, 255));
    if (!main || !black) return;
    black->setContentSize(engine::Size(1000, 1800));
    black->setPosition(engine::Vec2(-100, -300));
    black->setOpacity(0);
    main->addChild(black);
    // The sequence runs on the black layer, which outlives this one; the reference keeps the
    // opening alive until the callback that passes it on has run.
    engine::RefPtr<Opening> self(this);
    // Black turns opaque in 3 seconds, holds for 1 and clears in 3. The opening is removed at 4
    // seconds, under full black; the touch block of 5 seconds reaches into the brightening, and
    // the tutorial pages come at 7.
    black->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(DARKEN), EASE_RATE), engine::DelayTime::create(DARK_HOLD),
        engine::CallFunc::create([self] {
            GameManager::getInstance()->buttonsHidden = false;
            if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(self.get());
        }),
        engine::EaseInOut::create(engine::FadeOut::create(BRIGHTEN), EASE_RATE), engine::CallFunc::create([] {
            if (Vesk::Scene* running = SceneManager::getInstance()->getMainLayer()) {
                if (TutorialLayer* pages = TutorialLayer::create()) running->addChild(pages);
            }
        }),
        engine::RemoveSelf::create()));
}
