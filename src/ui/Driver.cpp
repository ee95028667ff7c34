/*
 * The close-up stacks three pictures from one scene file and shows, by opacity, the one that
 * matches itemType. A tap runs canMix and then mix, which fades the finished tool in, exchanges
 * the items and moves the shared tutorial counter on.
 */
#include "ui/Driver.h"

#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Driver* Driver::createWithItemType(ItemType type) { return finishItem(new Driver(), type); }

Driver::~Driver() {
    // A null node is skipped in removeTextureOf, so this also works after an init that failed
    // before the lookups.
    removeTextureOf(screw);
    removeTextureOf(driver);
    removeTextureOf(handle);
}

bool Driver::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    root = loadRoot(LAYER_NAME);
    screw = find<engine::ui::Widget>(root, "screw", LAYER_NAME);
    handle = find<engine::ui::Widget>(root, "handle", LAYER_NAME);
    driver = find<engine::ui::Widget>(root, "driver", LAYER_NAME);
    if (!screw || !handle || !driver) return false;
    screw->setOpacity(itemType == ItemIds::DRIVER_SCREW ? 255 : 0);
    handle->setOpacity(itemType == ItemIds::DRIVER_HANDLE ? 255 : 0);
    driver->setOpacity(itemType == ItemIds::DRIVER ? 255 : 0);
    loadPicture("Driver.jpg");
    bindTap();
    return true;
}

bool Driver::canMix() { return selectedItem() == ItemIds::DRIVER_SCREW && itemType == ItemIds::DRIVER_HANDLE; }

void Driver::mix() {
    driver->runAction(engine::FadeIn::create(1.0f));
    useUp({ItemIds::DRIVER_SCREW, ItemIds::DRIVER_HANDLE});
    give(ItemIds::DRIVER);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 0.7f);
    // From here canMix is false, so another tap cannot make a second one.
    itemType = ItemIds::DRIVER;
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    GameManager::getInstance()->hiddenButtons(0.5f);
    // At a count other than 4 the tutorial is left where it is.
    if (TutorialSentence::count == 4) TutorialSentence::count = 5;
}
