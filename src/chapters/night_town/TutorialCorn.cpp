#include "chapters/night_town/TutorialCorn.h"

#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

namespace {
constexpr int CORN_STEP = 5;
constexpr int CORN_MARK = 39;
// Room, box and corn: the corn opened from the box.
constexpr size_t FROM_BOX_DEPTH = 3;
}  // namespace

TutorialCorn* TutorialCorn::create() { return engine::finishCreate(new TutorialCorn()); }

TutorialCorn::~TutorialCorn() { LayerDress::forgetTexture(front()); }

void TutorialCorn::update(float) {}

void TutorialCorn::loadLayer() {}

bool TutorialCorn::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}})) return false;
    setMixTapEvent(obj);
    showLayer();
    endCloseUp("TutorialCorn");
    return true;
}

void TutorialCorn::showLayer() {
    if (TutorialSentence::count != CORN_STEP) return;
    ItemManager::getInstance()->resetCurrentItemType();
    TutorialSentence::present(CORN_MARK);
}

bool TutorialCorn::canMix() {
    return !mixed && ItemManager::getInstance()->getCurrentItemType() == ItemIds::DRIVER && isFingerOnTarget(obj);
}

void TutorialCorn::mix() {
    if (mixed) return;
    mixed = true;
    ItemManager::getInstance()->removeItem(ItemIds::DRIVER);
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(MIX_TIME);
    manager->hiddenButtons(MIX_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, 1.0f);
    TutorialCorn* self = this;
    obj->runAction(
        engine::Sequence::create(engine::FadeOut::create(OBJ_FADE), engine::CallFunc::create([self] { self->close(); })));
}

void TutorialCorn::close() {
    // The fall sounds whatever is on top by then; set first, so that it plays before the pop.
    after(CLOSE_DELAY, [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::FALL, 1.0f); });
    // Back to the room either way; the stack beneath the corn holds while the corn is on top.
    GameScene* game = FrameworkCommon::runningGameScene();
    closeAfter(CLOSE_DELAY, game && game->getObjectLayers().size() == FROM_BOX_DEPTH ? 2 : 1);
}
