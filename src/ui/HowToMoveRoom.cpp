/*
 * The page is loaded, captioned where needed and made touchable through the shared pages overlay,
 * and showing it is then recorded as a completed condition.
 */
#include "ui/HowToMoveRoom.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"
#include "framework/FrameworkCommon.h"

namespace {

constexpr int CAPTION = 56;

}  // namespace

HowToMoveRoom* HowToMoveRoom::create() { return engine::finishCreate(new HowToMoveRoom()); }

bool HowToMoveRoom::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Only page "1" is shown; the file holds four.
    pictureHolders = {"1", "2", "3", "4"};
    if (!loadPages(LAYER_NAME, {"1"})) return false;
    if (!FrameworkCommon::isJapanese()) localize();
    auto* touchWidget = engine::SceneReader::findNode<engine::ui::Widget>(root, "touch", LAYER_NAME);
    if (!touchWidget) return false;
    bindTouch(touchWidget);
    // Done last, so an init that fails earlier leaves the condition open and the page can still be
    // shown another time.
    ProgressManager::getInstance()->complateCondition(ConditionIds::HOW_TO_MOVE_SHOWN);
    return true;
}

void HowToMoveRoom::localize() { localizePages(CAPTION, false); }
