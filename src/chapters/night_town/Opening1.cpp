#include "chapters/night_town/Opening1.h"

#include "app/AdManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "ui/TutorialLayer.h"

namespace {
constexpr int OPENING_SEEN = 2124;
constexpr float EASE_RATE = 2.0f;
}  // namespace

Opening1* Opening1::create() { return engine::finishCreate(new Opening1()); }

bool Opening1::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    AdManager::getInstance()->setFlg(false);
    GameManager::getInstance()->buttonsHidden = true;
    MemoManager::getInstance()->memoEnabled = false;
    counter = 0;
    if (!loadPanels(LAYER_NAME)) return false;

    placeSkip(SKIP_BELOW_TOP);
    skip->runAction(engine::Sequence::create(engine::DelayTime::create(SKIP_WAIT), engine::FadeIn::create(SKIP_FADE_IN)));
    Opening1* self = this;
    setWidgetEvent(skip, [self] { self->close(); });
    runAction(engine::Sequence::create(engine::DelayTime::create(START_DELAY),
                                       engine::CallFunc::create([self] { self->start(); })));
    loadLayer();
    show();
    dressFirstBars("View1 3.png", "View1 4.png");
    return true;
}

void Opening1::update(float) {}

void Opening1::touch(const engine::Vec2&) {}

void Opening1::loadLayer() {}

void Opening1::close(std::function<void()> callback) { ObjectLayer::close(std::move(callback)); }

void Opening1::start() {
    started = true;
    skip->getTitleRenderer()->enableShadow(engine::Color4B::BLACK, engine::Size(2, -2), 0);
    nextScene();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

void Opening1::nextScene() {
    panCurrent();
    Opening1* self = this;
    if (counter == 1) {
        after([self] { self->changePanel(1, "View4"); });
    } else if (counter == 2) {
        after([self] { self->changePanel(2, "OverThere2"); });
    } else if (counter == 3) {
        after([self] {
            GameManager::getInstance()->buttonsHidden = false;
            self->close();
            self->removeCache();
        });
    }
}

void Opening1::close() {
    if (closing) return;
    closing = true;
    // Skipped before the first pan: the chapter still gets its music.
    if (!started) SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
    GameScene* game = FrameworkCommon::runningGameScene();
    stopAllActions();
    GameManager::getInstance()->createTouchBlockLayer(CLOSE_BLOCK);
    skip->runAction(engine::FadeOut::create(SKIP_FADE_OUT));
    if (!game) return;
    engine::ui::ImageView* white = game->white;
    white->setColor(engine::Color3B::BLACK);
    engine::RefPtr<Opening1> self(this);
    white->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(DARKEN), EASE_RATE), engine::DelayTime::create(DARK_HOLD),
        engine::CallFunc::create([self] {
            if (GameScene* running = FrameworkCommon::runningGameScene()) running->removeObjectLayerIfTop(self.get());
        }),
        engine::EaseInOut::create(engine::FadeOut::create(BRIGHTEN), EASE_RATE), engine::CallFunc::create([] {
            if (Vesk::Scene* main = SceneManager::getInstance()->getMainLayer()) {
                if (TutorialLayer* pages = TutorialLayer::create()) main->addChild(pages);
            }
            ProgressManager::getInstance()->complateCondition(OPENING_SEEN);
        })));
}
