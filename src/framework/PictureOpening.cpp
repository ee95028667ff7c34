#include "framework/PictureOpening.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"

bool PictureOpening::loadPanels(const std::string& file) {
    if (!loadViews(file, {"1", "2", "3"}, true)) return false;
    skip = findNode<engine::ui::Button>(sceneRoot, "skip", file);
    return skip != nullptr;
}

void PictureOpening::panCurrent() {
    if (counter >= 0 && counter < static_cast<int>(views.size()))
        views.at(static_cast<size_t>(counter))
            ->runAction(engine::MoveBy::create(PAN_TIME, engine::Vec2(PAN_DISTANCE, 0)));
    ++counter;
}

void PictureOpening::after(std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(PANEL_TIME), engine::CallFunc::create(std::move(step))));
}

void PictureOpening::changePanel(int k, const std::string& bars, std::function<void()> more) {
    // The fade outlives a skip: keep the layer until its callback has run.
    engine::RefPtr<PictureOpening> self(this);
    SceneManager::getInstance()->fade([self, k, bars, more] {
        self->views.at(static_cast<size_t>(k - 1))->setVisible(false);
        self->views.at(static_cast<size_t>(k))->setVisible(true);
        self->removeCache();
        self->nextScene();
        self->adjusumentBarSize(bars);
        if (more) more();
    });
}

void PictureOpening::removeCache() {
    int index = counter - 1;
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
