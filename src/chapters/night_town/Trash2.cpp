#include "chapters/night_town/Trash2.h"

#include "chapters/night_town/TrashInput2.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Trash2* Trash2::create() { return engine::finishCreate(new Trash2()); }

Trash2::~Trash2() { LayerDress::forgetTextures({hand, net}); }

bool Trash2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget<engine::ui::ImageView>("item");
    openPicture = frontWidget<engine::ui::ImageView>("open");
    touch = frontWidget<engine::ui::ImageView>("touch");
    hand = frontWidget<engine::ui::ImageView>("hand");
    cardboardClose = frontWidget<engine::ui::ImageView>("cardboard_close");
    cardboardOpen = frontWidget<engine::ui::ImageView>("cardboard_open");
    net = frontWidget<engine::ui::ImageView>("net");
    setItemEvent(HAND, hand);
    setWidgetEvent(touch, [this] {
        if (!ProgressManager::isComplete(LOCK_CONDITION)) {
            showNextLayer(TrashInput2::create());
        } else {
            open();
        }
    });
    setItemEvent(BLADE, item);
    if (item) item->setVisible(false);
    endCloseUp();
    return true;
}

void Trash2::open() {
    if (touch) touch->setVisible(false);
    if (openPicture) openPicture->setVisible(true);
    if (item) item->setVisible(!ProgressManager::isGot(BLADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void Trash2::loadLayer() {
    if (ProgressManager::isComplete(LOCK_CONDITION) && !ProgressManager::isComplete(OPENED_CONDITION)) {
        ProgressManager::getInstance()->complateCondition(OPENED_CONDITION);
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::CallFunc::create([this] { open(); })));
    }
    const bool netUsed = ProgressManager::isUsed(NET);
    if (net) net->setVisible(netUsed);
    if (cardboardClose) cardboardClose->setVisible(netUsed);
    if (cardboardOpen) cardboardOpen->setVisible(ProgressManager::isUsed(CUTTER));
}

void Trash2::close() {
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([] {
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayer();
    })));
}
