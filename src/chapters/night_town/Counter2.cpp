#include "chapters/night_town/Counter2.h"

#include <utility>

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "chapters/night_town/Bell2.h"
#include "chapters/night_town/Paper2.h"
#include "chapters/night_town/SuitcasePink2.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Text.h"
#include "framework/BaseLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr int BELL_RUNG = 2091;
constexpr int RECEPTIONIST_HERE = 2092;
constexpr int INK_PEN = 1032;
constexpr int MUSIC_NOTE = 1033;
constexpr int MESSAGE = 87;
constexpr float TABLET_LIFT = 50.0f;
}  // namespace

Counter2* Counter2::create() { return engine::finishCreate(new Counter2()); }

bool Counter2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    const std::pair<engine::ui::Widget**, const char*> widgets[] = {
        {&waiter, "waiter"}, {&man, "man"}, {&touchSpot, "touch"}, {&bell, "bell"}, {&label, "label"}};
    for (const auto& [member, name] : widgets) {
        *member = frontWidget(name);
        if (!*member) return false;
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(label)) {
        auto* sentences = SentenceManager::getInstance();
        text->setFontName(sentences->getFontName());
        text->setString(sentences->getSentence(MESSAGE));
    }
    setWidgetEvent(touchSpot, [this] {
        if (man->isVisible())
            showNextLayer(SuitcasePink2::create());
        else
            showNextLayer(Paper2::create());
    });
    setWidgetEvent(bell, [this] { showNextLayer(Bell2::create()); });
    if (NativeLauncher::isTablet()) label->setPositionY(label->getPositionY() + TABLET_LIFT);
    endCloseUp();
    return true;
}

void Counter2::loadLayer() {
    waiter->setOpacity(ProgressManager::isComplete(RECEPTIONIST_HERE) ? 255 : 0);
    man->setVisible(!ProgressManager::isUsed(MUSIC_NOTE));
    if (ProgressManager::isComplete(BELL_RUNG) && !ProgressManager::isComplete(RECEPTIONIST_HERE)) {
        ProgressManager::getInstance()->complateCondition(RECEPTIONIST_HERE);
        engine::ui::Widget* receptionist = waiter;
        runAction(engine::Sequence::create(engine::DelayTime::create(RECEPTIONIST_WAIT),
                                           engine::CallFunc::create([receptionist] {
                                               receptionist->runAction(engine::FadeIn::create(RECEPTIONIST_FADE));
                                           })));
    }
    if (ProgressManager::isUsed(INK_PEN) && !ending) {
        ending = true;
        engine::ui::Widget* message = label;
        runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_SHOW),
                                           engine::CallFunc::create([message] { message->setVisible(true); })));
        runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_HIDE), engine::CallFunc::create([this] {
                                               label->setVisible(false);
                                               escape();
                                           })));
    }
}

void Counter2::escape() {
    front()->runAction(engine::EaseIn::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
    BaseLayer* overlay = BaseLayer::create(engine::Color4B(255, 255, 255, 255));
    if (!overlay) return;
    overlay->setName("escape_overlay");
    overlay->setOpacity(0);
    overlay->setColor(engine::Color3B(0, 0, 0));
    SoundManager::getInstance()->stopMusic(MUSIC_FADE);
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    GameScene* scene = FrameworkCommon::runningGameScene();
    if (!scene) return;
    scene->hiddenButtons();
    // The ad step and the scene change run on the play scene, which outlives this layer.
    engine::RefPtr<GameScene> play(scene);
    overlay->runAction(engine::Sequence::create(
        engine::FadeIn::create(OVERLAY_FADE), engine::DelayTime::create(OVERLAY_HOLD),
        engine::CallFunc::create([play] {
            AdManager::getInstance()->setFlg(true);
            AdManager::getInstance()->showIntersAd(100, false);
            play->runAction(engine::Sequence::create(engine::DelayTime::create(AD_WAIT), engine::CallFunc::create([] {
                GameManager::getInstance()->endIgnoringInteractionEvents();
                SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, SCENE_FADE,
                                                           engine::Color3B(255, 255, 255));
            })));
        })));
    scene->layer->addChild(overlay);
}
