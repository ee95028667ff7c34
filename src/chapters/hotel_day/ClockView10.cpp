/*
 * Leads the player through fitting the clock's batteries, one step for each tap. tap() looks at
 * what is visible and at progress, then shows the clock, opens the compartment, puts in the
 * selected battery or takes one back. BatteryList holds what is in place and is shared by every
 * opening of the view. With both in, mix() waits and calls closeClockView10(); once progress has
 * both as used, a tap goes on to Clock10.
 */
#include "chapters/hotel_day/ClockView10.h"

#include "app/NativeLauncher.h"
#include "chapters/hotel_day/Clock10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

// Entry 0 is battery A and entry 1 is battery B. Being static, the list outlives the close-up.
std::vector<bool> ClockView10::BatteryList = {false, false};

namespace {
void playLid() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f); }
}  // namespace

ClockView10* ClockView10::create() { return engine::finishCreate(new ClockView10()); }

bool ClockView10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    clock = frontWidget("clock");
    touchSpot = frontWidget("touch");
    open = frontWidget("open");
    battery1 = frontWidget("battery1");
    battery2 = frontWidget("battery2");
    item = frontWidget("item");
    if (!clock || !touchSpot || !open || !battery1 || !battery2 || !item) return false;
    setupClockView10();
    endCloseUp();
    // Set last, so that nothing earlier in init() can override the tablet's height.
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    return true;
}

void ClockView10::setupClockView10() {
    // The list is brought to two entries first, as the code below and the other methods index it
    // without a check.
    if (BatteryList.size() < 2) BatteryList.resize(2, false);
    if (ProgressManager::isUsed(ItemIds::CLOCK_BATTERY_A)) BatteryList[0] = true;
    if (ProgressManager::isUsed(ItemIds::CLOCK_BATTERY_B)) BatteryList[1] = true;
    ClockView10* self = this;
    setWidgetEvent(touchSpot, [self] { self->tap(); });
}

// The first branch that fits wins, so the order matters. Used batteries are tested first, because
// the shut clock is hidden again and would otherwise just be shown once more. canMix() comes
// before taking back, so a tap with battery B selected puts it in rather than removing battery A.
void ClockView10::tap() {
    if (ProgressManager::isUsed(ItemIds::CLOCK_BATTERY_A) && ProgressManager::isUsed(ItemIds::CLOCK_BATTERY_B)) {
        showNextLayer(Clock10::create());
    } else if (!clock->isVisible()) {
        clock->setVisible(true);
        playLid();
    } else if (!open->isVisible()) {
        playLid();
        open->setVisible(true);
        // Opacity is used instead of visibility, because mix() and takeBack() fade the batteries
        // from these values.
        battery1->setOpacity(BatteryList[0] ? 255 : 0);
        battery2->setOpacity(BatteryList[1] ? 255 : 0);
    } else if (canMix()) {
        mix();
    } else if (battery1->getOpacity() == 255 && !ProgressManager::isUsed(ItemIds::CLOCK_BATTERY_A)) {
        takeBack();
    }
}

// A battery shown in place that the bar still holds goes back to the bar.
void ClockView10::takeBack() {
    ItemManager* items = ItemManager::getInstance();
    items->resetCurrentItemType();
    GameManager::getInstance()->beginIgnoringInteractionEvents(TAKE_BACK_BLOCK);
    GameManager::getInstance()->hiddenButtons(TAKE_BACK_BLOCK);
    if (BatteryList[0]) items->setVisible(ItemIds::CLOCK_BATTERY_A, true);
    BatteryList[0] = false;
    BatteryList[1] = false;
    battery1->runAction(engine::FadeOut::create(BATTERY_FADE_OUT));
    // Both fades last equally long, so one callback, on the second battery, is enough to show the
    // item after both.
    battery2->runAction(
        engine::Sequence::create(engine::FadeOut::create(BATTERY_FADE_OUT), engine::CallFunc::create([] {
                                     ItemManager::getInstance()->showItemViewLayer(ItemIds::CLOCK_BATTERY_A);
                                     SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
                                 })));
}

// The open compartment is tested here too, so the answer does not depend on the earlier branches
// of tap().
bool ClockView10::canMix() {
    int selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == ItemIds::CLOCK_BATTERY_A || selected == ItemIds::CLOCK_BATTERY_B) &&
           isFingerOnTarget(touchSpot) && open->isVisible();
}

void ClockView10::mix() {
    int selected = ItemManager::getInstance()->getCurrentItemType();
    if (selected == ItemIds::CLOCK_BATTERY_A) {
        battery1->runAction(engine::FadeIn::create(BATTERY_FADE_IN));
        ItemManager::getInstance()->removeItem(ItemIds::CLOCK_BATTERY_A);
        BatteryList[0] = true;
    } else if (selected == ItemIds::CLOCK_BATTERY_B) {
        battery2->runAction(engine::FadeIn::create(BATTERY_FADE_IN));
        ItemManager::getInstance()->removeItem(ItemIds::CLOCK_BATTERY_B);
        BatteryList[1] = true;
    } else {
        return;
    }
    // The batteries may go in either way round: B first gives {false, true}, and A then makes both
    // true.
    bool both = BatteryList[0] && BatteryList[1];
    if (both) {
        ProgressManager::getInstance()->complateCondition(ConditionIds::CLOCK_BATTERIES_IN);
        ClockView10* self = this;
        after(SHUT_DELAY, [self] { self->closeClockView10(); });
    }
    // With both in, input is blocked for as long as the wait before closeClockView10(), so that no
    // tap comes between. A single battery needs only the short block.
    float block = both ? SHUT_DELAY : INSERT_BLOCK;
    GameManager::getInstance()->beginIgnoringInteractionEvents(block);
    GameManager::getInstance()->hiddenButtons(block);
}

// Returns the view to the state in which tap() first finds it, with clock and compartment hidden,
// and clears the batteries' opacity to match.
void ClockView10::closeClockView10() {
    clock->setVisible(false);
    open->setVisible(false);
    battery1->setOpacity(0);
    battery2->setOpacity(0);
    playLid();
    ProgressManager::getInstance()->complateCondition(ConditionIds::CLOCK_COMPARTMENT_SHUT);
}
