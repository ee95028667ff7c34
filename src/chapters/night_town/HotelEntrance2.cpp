/*
 * Routes taps at the hotel door: while the pug shows, a tap opens the pug's close-up, otherwise it
 * starts a fade that ends in the lobby. loadLayer sets the pug's visibility and the tap handler
 * reads it. The number widget opens its own close-up either way.
 */
#include "chapters/night_town/HotelEntrance2.h"

#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/Pug2.h"
#include "chapters/night_town/PugNumber2.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/SceneManager.h"

HotelEntrance2* HotelEntrance2::create() { return engine::finishCreate(new HotelEntrance2()); }

bool HotelEntrance2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{pug, "pug"}, {touch, "touch"}, {number, "number"}})) return false;
    setWidgetEvent(touch, [this] {
        if (pug->isVisible()) {
            showNextLayer(Pug2::create());
            return;
        }
        if (entering) return;
        entering = true;
        // The layer may be left with the back button while the screen is dark.
        engine::RefPtr<HotelEntrance2> keep(this);
        SceneManager::getInstance()->fade(
            [keep] {
                // Cleared before the parent test, so the door can be used again even if no lobby
                // is pushed; no parent means the layer was removed during the fade.
                keep->entering = false;
                if (keep->getParent()) keep->showNextLayer(Hotel2::create());
            },
            FADE);
    });
    setWidgetEvent(number, [this] { showNextLayer(PugNumber2::create()); });
    endCloseUp();
    return true;
}

void HotelEntrance2::loadLayer() { pug->setVisible(!ProgressManager::isUsed(ItemIds::FRIED_CHICKEN)); }

void HotelEntrance2::close() { closeAfter(CLOSE_DELAY); }
