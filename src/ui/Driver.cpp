#include "ui/Driver.h"

#include "chapters/night_town/TutorialSentence.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Driver* Driver::createWithItemType(ItemType type) { return finishItem(new Driver(), type); }

Driver::~Driver() {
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
    screw->setOpacity(itemType == 1164 ? 255 : 0);
    handle->setOpacity(itemType == 1163 ? 255 : 0);
    driver->setOpacity(itemType == 1165 ? 255 : 0);
    loadPicture("Driver.jpg");
    bindTap();
    return true;
}

bool Driver::canMix() { return selectedItem() == 1164 && itemType == 1163; }

void Driver::mix() {
    driver->runAction(engine::FadeIn::create(1.0f));
    useUp({1164, 1163});
    give(1165);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 0.7f);
    itemType = 1165;
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    GameManager::getInstance()->hiddenButtons(0.5f);
    if (TutorialSentence::count == 4) TutorialSentence::count = 5;
}
