/*
 * Runs a three-panel picture story as a chain of timed steps, from building the layer to darkening
 * the screen and popping it. A subclass's nextScene() is expected to go through panAndSchedule(),
 * which pans the panel at `counter`, raises the counter and schedules changePanel(); that swaps
 * panels under a fade and calls nextScene() again. `counter` therefore decides which panel pans,
 * which change follows and whose textures are dropped. darkenAndClose() breaks the chain by
 * stopping this layer's actions.
 */
#include "framework/PictureOpening.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/MemoManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"

void PictureOpening::update(float) {}

void PictureOpening::touch(const engine::Vec2&) {}

void PictureOpening::loadLayer() {}

void PictureOpening::close(std::function<void()> callback) { ObjectLayer::close(std::move(callback)); }

bool PictureOpening::loadPanels(const std::string& file) {
    if (!loadViews(file, {"1", "2", "3"}, true)) return false;
    skip = findNode<engine::ui::Button>(sceneRoot, "skip", file);
    // A missing button fails the load, which lets initChapterOpening() use `skip` without a null
    // check.
    return skip != nullptr;
}

void PictureOpening::panCurrent() {
    if (counter >= 0 && counter < static_cast<int>(views.size()))
        views.at(static_cast<size_t>(counter))
            ->runAction(engine::MoveBy::create(PAN_TIME, engine::Vec2(PAN_DISTANCE, 0)));
    ++counter;
}

void PictureOpening::after(std::function<void()> step) {
    // The wait is 4 s while a pan lasts 5 s, so a panel is still moving when the change to the
    // next begins.
    runAction(engine::Sequence::create(engine::DelayTime::create(PANEL_TIME), engine::CallFunc::create(std::move(step))));
}

void PictureOpening::changePanel(int k, const std::string& bars, std::function<void()> more) {
    // The fade outlives a skip: keep the layer until its callback has run.
    engine::RefPtr<PictureOpening> self(this);
    SceneManager::getInstance()->fade([self, k, bars, more] {
        self->views.at(static_cast<size_t>(k - 1))->setVisible(false);
        self->views.at(static_cast<size_t>(k))->setVisible(true);
        // This has to come before nextScene(), which raises `counter`. On the change to panel 2
        // `counter` is 1, so index 0, the panel just hidden, is dropped; one step later it would
        // be the panel now on show.
        self->removeCache();
        self->nextScene();
        self->adjusumentBarSize(bars);
        if (more) more();
    });
}

void PictureOpening::removeCache() {
    int index = counter - 1;
    // Before the first pan the index is -1, and nothing is dropped.
    if (index < 0 || index >= static_cast<int>(views.size())) return;
    engine::ui::Widget* panel = views.at(static_cast<size_t>(index));
    LayerDress::forgetTexture(panel);
    for (const char* name : {"obj_top", "object_bottom", "object_right"}) LayerDress::forgetChildTexture(panel, name);
}

void PictureOpening::dressFirstBars(const std::string& top, const std::string& bottom) {
    if (views.empty()) return;
    engine::ui::Widget* first = views.at(0);
    LayerDress::dressBar(dynamic_cast<engine::ui::ImageView*>(first->getChildByName("obj_top")), top, false);
    LayerDress::dressBar(dynamic_cast<engine::ui::ImageView*>(first->getChildByName("object_bottom")), bottom, true);
}

void PictureOpening::placeSkip(float belowTop) {
    GameScene* game = FrameworkCommon::runningGameScene();
    float parentY = game && game->layer ? game->layer->getPositionY() : 0.0f;
    LayerDress::placeSkipButton(skip, belowTop, parentY);
}

bool PictureOpening::initChapterOpening(const std::string& file, const std::string& topBar,
                                        const std::string& bottomBar, std::function<void()> skipped,
                                        std::function<void()> start) {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    AdManager::getInstance()->setFlg(false);
    // Two flags with separate ends: `buttonsHidden` is cleared in the last step of
    // panAndSchedule(), `memoEnabled` is set again in giveBackPlay().
    GameManager::getInstance()->buttonsHidden = true;
    MemoManager::getInstance()->memoEnabled = false;
    counter = 0;
    if (!loadPanels(file)) return false;

    placeSkip(SKIP_BELOW_TOP);
    skip->runAction(engine::Sequence::create(engine::DelayTime::create(SKIP_WAIT), engine::FadeIn::create(SKIP_FADE_IN)));
    setWidgetEvent(skip, std::move(skipped));
    runAction(engine::Sequence::create(engine::DelayTime::create(START_DELAY), engine::CallFunc::create(std::move(start))));
    loadLayer();
    show();
    dressFirstBars(topBar, bottomBar);
    return true;
}

void PictureOpening::panAndSchedule(const std::string& afterFirst, const std::string& afterSecond,
                                    std::function<void()> last) {
    panCurrent();
    PictureOpening* self = this;
    // `counter` has already been raised by panCurrent(), so 1 means that the first panel is
    // panning. Beyond 3 nothing more is scheduled.
    if (counter == 1) {
        after([self, afterFirst] { self->changePanel(1, afterFirst); });
    } else if (counter == 2) {
        after([self, afterSecond] { self->changePanel(2, afterSecond); });
    } else if (counter == 3) {
        after([self, last] {
            GameManager::getInstance()->buttonsHidden = false;
            last();
            // `counter` is 3 here unless `last` changed it, so the third panel's textures go,
            // after `last` has run.
            self->removeCache();
        });
    }
}

void PictureOpening::darkenAndClose(std::function<void()> end, std::function<void()> atPop) {
    GameScene* game = FrameworkCommon::runningGameScene();
    stopAllActions();
    // The 7 s match the overlay's sequence below: 3 s darkening, 1 s held, 3 s brightening.
    GameManager::getInstance()->createTouchBlockLayer(CLOSE_BLOCK);
    skip->runAction(engine::FadeOut::create(SKIP_FADE_OUT));
    if (!game) return;
    engine::ui::ImageView* white = game->white;
    white->setColor(engine::Color3B::BLACK);
    // The callback compares this layer with the top one and may pop it, so it holds a reference
    // until then.
    engine::RefPtr<PictureOpening> self(this);
    white->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(DARKEN), FADE_RATE), engine::DelayTime::create(DARK_HOLD),
        engine::CallFunc::create([self, atPop] {
            if (atPop) atPop();
            // The scene is looked up again, because 4 s have passed since `game` was read.
            if (GameScene* running = FrameworkCommon::runningGameScene()) running->removeObjectLayerIfTop(self.get());
        }),
        engine::EaseInOut::create(engine::FadeOut::create(BRIGHTEN), FADE_RATE), engine::CallFunc::create(std::move(end))));
}

void PictureOpening::giveBackPlay() {
    GameManager* manager = GameManager::getInstance();
    manager->showButtons();
    manager->endIgnoringInteractionEvents();
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    MemoManager::getInstance()->memoEnabled = true;
}
