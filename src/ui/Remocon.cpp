/*
 * Takes the remote control from closed to solved. Taps walk through turning it over, opening the
 * cover, inserting batteries and showing the keys, with the stage read from node visibility and
 * from which batteries are used. Key presses feed a sliding window of the last five, and update
 * compares it with the answer each frame. Once the answer has stood long enough, update stops
 * itself and action starts the cut scene.
 */
#include "ui/Remocon.h"

#include <algorithm>

#include "chapters/hotel_night/TvBoard5.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

const std::array<int, Remocon::SEQUENCE_LENGTH> Remocon::CORRECT_ARRAY = {3, 8, 1, 6, 4};

namespace {
constexpr float BATTERY_FADE = 1.0f;
constexpr float BATTERY_BLOCK = 1.5f;
constexpr float CLOSE_DELAY = 1.5f;
}  // namespace

Remocon* Remocon::createWithItemType(ItemType type) { return finishItem(new Remocon(), type); }

Remocon::~Remocon() {
    for (engine::Node* node : {back, cover, battery1, battery2, keypad}) removeTextureOf(node);
}

bool Remocon::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    root = loadRoot(LAYER_NAME);
    loadItemPicture(itemType);
    back = find(root, "back", LAYER_NAME);
    cover = find(root, "open", LAYER_NAME);
    battery1 = find(root, "battery1", LAYER_NAME);
    battery2 = find(root, "battery2", LAYER_NAME);
    keypad = find(root, "display", LAYER_NAME);
    if (!back || !cover || !battery1 || !battery2 || !keypad) return false;
    setWidgetEvent(this, [this] { onTap(); });
    scheduleUpdate();
    return true;
}

// The count comes from saved progress and not from this view, so a remote opened again with one
// battery in starts from 1.
int Remocon::getBatteryCount() {
    return (ProgressManager::isUsed(ItemIds::BATTERY_B) ? 1 : 0) +
           (ProgressManager::isUsed(ItemIds::BATTERY_A) ? 1 : 0);
}

// A battery fits only while the cover is open, so one selected too early is not consumed.
bool Remocon::canMix() {
    ItemType selected = selectedItem();
    return (selected == ItemIds::BATTERY_B || selected == ItemIds::BATTERY_A) && itemType == ItemIds::REMOCON &&
           cover->isVisible();
}

// Each tap takes one step, and the order of the tests matters. With fewer than two batteries the
// back comes first, then the open cover, then the selected battery. With both in, the first test
// goes straight to the keys, and later taps on the body find no matching step.
void Remocon::onTap() {
    int batteries = getBatteryCount();
    if (batteries == 2 && !keypad->isVisible()) {
        keypad->setVisible(true);
        for (int k = 1; k <= KEY_COUNT; ++k) {
            auto* button = find<engine::ui::Widget>(keypad, "Button_" + Vesk::Common::to_string(k), LAYER_NAME);
            if (!button) continue;
            // The tag carries the key's number to its press handler.
            button->setTag(k);
            setupButton(button);
        }
    } else if (!back->isVisible() && batteries < 2) {
        back->setVisible(true);
    } else if (!cover->isVisible() && back->isVisible()) {
        cover->setVisible(true);
        // The two pictures show how many batteries are in, not which: the first one used appears
        // as battery1, whichever item it was.
        battery1->setOpacity(batteries >= 1 ? 255 : 0);
        battery2->setOpacity(batteries == 2 ? 255 : 0);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    } else if (canMix()) {
        mix();
    }
}

void Remocon::mix() {
    // Removed before counting, so that the count includes the battery just put in: 1 after the
    // first, 2 after the second.
    ItemManager::getInstance()->removeItem(selectedItem());
    int batteries = getBatteryCount();
    GameManager::getInstance()->beginIgnoringInteractionEvents(BATTERY_BLOCK);
    GameManager::getInstance()->hiddenButtons(batteries == 2 ? BATTERY_BLOCK : 1.0f);
    battery1->runAction(engine::FadeTo::create(BATTERY_FADE, 255));
    battery2->runAction(engine::FadeTo::create(BATTERY_FADE, batteries == 2 ? 255 : 0));
    // After the first battery the cover stays open and waits for the other one.
    if (batteries != 2) return;
    // Recorded with the battery's use: the cover's closing after it is only the picture.
    finishBatteries();
    // The pictures need 1.0 s to fade in, so closing at 1.5 s leaves the full batteries in view
    // for half a second. Input is blocked for the same 1.5 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY), engine::CallFunc::create([this] {
                                           battery1->setOpacity(0);
                                           battery2->setOpacity(0);
                                           cover->setVisible(false);
                                           back->setVisible(false);
                                           SoundManager::getInstance()->soundEffect(
                                               SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
                                       })));
}

void Remocon::finishBatteries() {
    // Checking the condition first makes repeated calls harmless.
    if (getBatteryCount() == 2 && !ProgressManager::isComplete(ConditionIds::REMOCON_BATTERIES_IN))
        ProgressManager::getInstance()->complateCondition(ConditionIds::REMOCON_BATTERIES_IN);
}

void Remocon::setupButton(engine::ui::Widget* button) {
    setWidgetEvent(button, [this, button] {
        idleTime = 0;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
        // Drops the oldest press and frees the last place. After 7, 3, 8, 1, 6 the window holds
        // just these; a press of 4 makes it 3, 8, 1, 6, 4, so a wrong start needs no reset. The
        // window begins as zeros, which no key has, so fewer than five presses cannot match.
        std::rotate(lastPresses.begin(), lastPresses.begin() + 1, lastPresses.end());
        lastPresses.back() = button->getTag();
    });
}

void Remocon::update(float dt) {
    idleTime += dt;
    bool solved = lastPresses == CORRECT_ARRAY;
    // Scene touches are off while the right answer waits to be accepted. A further press in that
    // time shifts the window, which breaks the match and turns them on again in the next frame.
    GameManager::getInstance()->setGameSceneTouchEnabled(!solved);
    if (!solved || idleTime <= ACCEPT_DELAY) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    // Without this the answer would still match in the next frame and the cut scene would start
    // again.
    unscheduleUpdate();
    // Set by hand because update, which otherwise restores it, no longer runs.
    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    action();
}

void Remocon::action() {
    cutSceneTo(ItemIds::REMOCON, [] { return TvBoard5::create(); });
}
