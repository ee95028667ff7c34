/*
 * Draws the ceremony from three progress records and sends a tap to the close-up that fits the
 * picture. loadLayer turns the records into visible widgets, and tapTouch decides from those
 * widgets alone, so loadLayer has to run before a tap and again after the records change.
 */
#include "chapters/beach/HostView17.h"

#include "chapters/beach/Hand17.h"
#include "chapters/beach/HostTable17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/LayerDress.h"

HostView17* HostView17::create() { return engine::finishCreate(new HostView17()); }

HostView17::~HostView17() { LayerDress::forgetTextures({man, woman}); }

bool HostView17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::ImageView* manPicture = nullptr;
    if (!requireWidgets({{host, "host"},
                         {touchWidget, "touch"},
                         {wedding, "wedding"},
                         {man, "man"},
                         {woman, "woman"},
                         {manPicture, "man/obj"}}))
        return false;
    manPicture->loadTexture(MAN_PICTURE);
    HostView17* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapTouch(); });
    endCloseUp();
    return true;
}

// With the host there but the man or the woman missing, a tap does nothing.
void HostView17::tapTouch() {
    if (!host->isVisible()) {
        showNextLayer(HostTable17::create());
    } else if (man->isVisible() && woman->isVisible()) {
        showNextLayer(Hand17::create());
    }
}

void HostView17::loadLayer() {
    bool couple = ProgressManager::isComplete(ConditionIds::HAMMOCK_CUT);
    bool heel = ProgressManager::isUsed(ItemIds::HEEL);
    host->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    man->setVisible(couple);
    woman->setVisible(heel);
    // With the hammock cut and the heel not yet used, the man stands alone and wedding stays
    // hidden.
    wedding->setVisible(couple && heel);
}
