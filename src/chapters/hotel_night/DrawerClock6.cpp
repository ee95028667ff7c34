#include "chapters/hotel_night/DrawerClock6.h"

#include <string>

#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Button.h"
#include "framework/ChapterEscape.h"
#include "framework/SoundManager.h"

const std::vector<int> DrawerClock6::DEFAULT_BAR_LIST = {1, 1, 1, 1};
// 23:58, the time the lamp's blue light shows in the right bedside table (LampNumber6).
const std::vector<int> DrawerClock6::CORRECT_BAR_LIST = {3, 4, 6, 9};
std::vector<int> DrawerClock6::currentBarList = DrawerClock6::DEFAULT_BAR_LIST;

DrawerClock6::DrawerClock6()
    : BarLock({LAYER_NAME, LOCK_CONDITION, BLOCK_TIME, ESCAPE_DELAY},
              {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, 10, 1, Display::SINGLE,
               SoundManager::fileName::CLOCK_NEEDLE},
              {"Button_", true, 1}) {}

DrawerClock6::~DrawerClock6() {
    for (engine::ui::Button* button : buttons)
        if (button && !button->getPressedFile().empty())
            engine::TextureCache::getInstance().removeTextureForKey(button->getPressedFile());
}

DrawerClock6* DrawerClock6::create() { return engine::finishCreate(new DrawerClock6()); }

bool DrawerClock6::init() {
    if (!initLock()) return false;
    if (!setupBars()) return false;
    for (int i = 0; i < WHEELS; ++i)
        buttons[static_cast<size_t>(i)] =
            dynamic_cast<engine::ui::Button*>(front()->getChildByName("Button_" + std::to_string(i + 1)));
    finishInit();
    return true;
}

bool DrawerClock6::prerequisite() const { return ProgressManager::isUsed(ItemIds::SMART_PHONE); }

void DrawerClock6::endAction() {
    ChapterEscape::play(front(), {ZOOM_SCALE, ZOOM_TIME, ZOOM_RATE, OVERLAY_WAIT, OVERLAY_FADE, OVERLAY_HOLD});
}
