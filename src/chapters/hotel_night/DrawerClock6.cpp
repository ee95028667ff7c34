/*
 * Sets up a four-wheel clock lock on top of BarLock, which gets the condition, the timings and the
 * addresses of three lists from the constructor. The wheel states sit in a static list, shared by
 * every instance. init adds the wheel buttons, which the destructor needs to drop their pressed
 * pictures from the texture cache, and endAction plays the chapter's escape.
 */
#include "chapters/hotel_night/DrawerClock6.h"

#include <string>

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Button.h"
#include "framework/ChapterEscape.h"
#include "framework/SoundManager.h"

// State 1 shows the digit 0, so the clock starts at 00:00.
const std::vector<int> DrawerClock6::DEFAULT_BAR_LIST = {1, 1, 1, 1};
// 23:58, the time the lamp's blue light shows in the right bedside table (LampNumber6).
const std::vector<int> DrawerClock6::CORRECT_BAR_LIST = {3, 4, 6, 9};
// Copied from the defaults at start-up, so it has to stay below DEFAULT_BAR_LIST in this file.
std::vector<int> DrawerClock6::currentBarList = DrawerClock6::DEFAULT_BAR_LIST;

// There are ten pictures and the wrap goes to 1, so a wheel at state 10 (digit 9) steps to state 1
// (digit 0).
DrawerClock6::DrawerClock6()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DRAWER_CLOCK_SOLVED, .blockTime = BLOCK_TIME,
               .endDelay = ESCAPE_DELAY},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList, .pictures = 10,
               .wrapTo = 1, .pressSound = SoundManager::fileName::CLOCK_NEEDLE},
              {.buttonPrefix = "Button_", .displayBeside = true, .pictureBase = 1}) {}

DrawerClock6::~DrawerClock6() {
    for (engine::ui::Button* button : buttons)
        if (button && !button->getPressedFile().empty())
            engine::TextureCache::getInstance().removeTextureForKey(button->getPressedFile());
}

DrawerClock6* DrawerClock6::create() { return engine::finishCreate(new DrawerClock6()); }

bool DrawerClock6::init() {
    if (!initLock()) return false;
    if (!setupBars()) return false;
    // Names count from 1 and the array from 0: Button_1 lands in buttons[0]. A child that is
    // missing or not a Button leaves null, which the destructor skips.
    for (int i = 0; i < WHEELS; ++i)
        buttons[static_cast<size_t>(i)] =
            dynamic_cast<engine::ui::Button*>(front()->getChildByName("Button_" + std::to_string(i + 1)));
    finishInit();
    return true;
}

bool DrawerClock6::prerequisite() const { return ProgressManager::isUsed(ItemIds::SMART_PHONE); }

void DrawerClock6::endAction() {
    ChapterEscape::play(front(),
                        {.zoomScale = ZOOM_SCALE, .zoomTime = ZOOM_TIME, .zoomRate = ZOOM_RATE,
                         .overlayWait = OVERLAY_WAIT, .overlayFade = OVERLAY_FADE, .overlayHold = OVERLAY_HOLD});
}
