/*
 * Runs the net's cut-scene on the bag and offers the magic hand for pick-up. init() sets the three
 * figures fluttering, or hides them if the net is already shown. mix() plays the catch and calls
 * close(), which puts the cardboard man on top and later removes both layers. The scene is a chain
 * of timed actions, so its delays depend on one another.
 */
#include "chapters/night_town/GarbageBag2.h"

#include <string>

#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/TrashView2.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

GarbageBag2* GarbageBag2::create() { return engine::finishCreate(new GarbageBag2()); }

GarbageBag2::~GarbageBag2() { LayerDress::forgetTexture(net); }

bool GarbageBag2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {touch, "touch"}, {net, "net"}})) return false;
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    setItemEvent(ItemIds::MAGIC_HAND, item);
    endCloseUp();
    // The figures are the front's children named "1", "2" and "3"; a missing one is skipped. The
    // net's opacity, which loadLayer() derives from saved progress, tells whether they are already
    // caught.
    for (int i = 0; i < 3; ++i) {
        engine::Node* figure = front() ? front()->getChildByName(std::to_string(i + 1)) : nullptr;
        if (!figure) continue;
        if (net->getOpacity() != 0) {
            figure->setVisible(false);
        } else {
            TrashView2::flutter(figure, i);
        }
    }
    return true;
}

void GarbageBag2::loadLayer() {
    net->setOpacity(ProgressManager::isUsed(ItemIds::NET) ? 255 : 0);
}

bool GarbageBag2::canMix() {
    return !netting && ItemManager::getInstance()->getCurrentItemType() == ItemIds::NET && isFingerOnTarget(touch);
}

void GarbageBag2::mix() {
    if (netting) return;
    // Set before the item is removed and the scene starts, so mix() cannot schedule the actions
    // below twice.
    netting = true;
    ItemManager::getInstance()->removeItem(ItemIds::NET);
    GameManager::getInstance()->beginIgnoringInteractionEvents(SCENE_TIME);
    GameManager::getInstance()->hiddenButtons(SCENE_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, 1.0f);
    net->runAction(engine::FadeIn::create(1.0f));
    for (int i = 0; i < 3; ++i) {
        engine::Node* figure = front() ? front()->getChildByName(std::to_string(i + 1)) : nullptr;
        if (!figure) continue;
        // The figures grow one after another: they start at 2, 3 and 4 s, take 1 s each, and are
        // full size at 3, 4 and 5 s.
        const float start = 2.0f + static_cast<float>(i);
        figure->runAction(engine::Sequence::create(
            engine::DelayTime::create(start), engine::EaseInOut::create(engine::ScaleTo::create(1.0f, GROW_SCALE), 2.0f)));
        // Stopped from the layer, not from an action of the figure's own.
        runAction(engine::Sequence::create(engine::DelayTime::create(start + 1.0f), engine::CallFunc::create([figure] {
            // stopAllActions() also ends the growing action, which may be short of its last step
            // in this frame, so the final scale is set by hand.
            figure->setScale(GROW_SCALE);
            figure->stopAllActions();
        })));
    }
    // Five seconds is when the third figure stops growing. A longer growth or another figure needs
    // a later close.
    runAction(engine::Sequence::create(engine::DelayTime::create(5.0f), engine::CallFunc::create([this] { close(); })));
}

void GarbageBag2::close() {
    // Held by the fade, which outlives the layer when the layer leaves first.
    engine::RefPtr<GarbageBag2> self(this);
    SceneManager::getInstance()->fade([self] {
        GameScene* scene = FrameworkCommon::runningGameScene();
        if (!scene) return;
        // Added on top without removing this layer, which must stay in the scene because it runs
        // the 3 s wait below.
        scene->addObjectLayer(CardboardMan4::create());
        // This layer, now beneath the cardboard man, leads the second fade that pops both.
        self->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::CallFunc::create([] {
            SceneManager::getInstance()->fade([] {
                if (GameScene* running = FrameworkCommon::runningGameScene()) running->removeObjectLayer(2);
            });
        })));
    });
}
