#include "chapters/night_town/PianoView2.h"

#include "chapters/night_town/Piano2.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

PianoView2* PianoView2::create() { return engine::finishCreate(new PianoView2()); }

PianoView2::~PianoView2() { LayerDress::forgetTexture(open); }

bool PianoView2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    open = frontWidget<engine::ui::ImageView>("open");
    touch = frontWidget<engine::ui::ImageView>("touch");
    item = frontWidget<engine::ui::ImageView>("item");
    pianist = frontWidget<engine::ui::ImageView>("pianist");
    paper = frontWidget<engine::ui::ImageView>("paper");
    setWidgetEvent(touch, [this] { showNextLayer(Piano2::create()); });
    setItemEvent(HANDLE, item);
    endCloseUp();
    return true;
}

void PianoView2::loadLayer() {
    const bool opened = ProgressManager::isComplete(OPENED_CONDITION);
    const bool solved = ProgressManager::isComplete(LOCK_CONDITION);
    const bool noteUsed = ProgressManager::isUsed(NOTE);
    if (item) item->setVisible(opened && !ProgressManager::isGot(HANDLE));
    if (open) open->setVisible(opened);
    if (pianist) pianist->setVisible(noteUsed);
    if (paper) paper->setVisible(noteUsed);
    if (solved && !opened) {
        // Completed first, so that leaving during the wait never plays the opening twice.
        ProgressManager::getInstance()->complateCondition(OPENED_CONDITION);
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
            if (open) open->setVisible(true);
            if (item) item->setVisible(!ProgressManager::isGot(HANDLE));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
        })));
    }
}

void PianoView2::close() {
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([] {
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayer();
    })));
}
