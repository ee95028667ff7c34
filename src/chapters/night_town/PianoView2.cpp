/*
 * Draws the distant piano from saved progress and plays the lid's opening once. init binds the
 * widgets and the tap that leads to Piano2, and loadLayer derives what is visible from the
 * conditions and items. The lock only marks itself solved; this view turns that into PIANO_OPENED
 * and shows the result after a wait.
 */
#include "chapters/night_town/PianoView2.h"

#include "chapters/night_town/Piano2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

PianoView2* PianoView2::create() { return engine::finishCreate(new PianoView2()); }

PianoView2::~PianoView2() { LayerDress::forgetTexture(open); }

bool PianoView2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{open, "open"}, {touch, "touch"}, {item, "item"}, {pianist, "pianist"}, {paper, "paper"}}))
        return false;
    setWidgetEvent(touch, [this] { showNextLayer(Piano2::create()); });
    setItemEvent(ItemIds::WING_PEN_HANDLE, item);
    endCloseUp();
    return true;
}

void PianoView2::loadLayer() {
    // Read before PIANO_OPENED is completed below, so the pass that starts the opening still hides
    // the lid and the handle. A later pass reads true, shows both at once and skips the delayed
    // branch.
    const bool opened = ProgressManager::isComplete(ConditionIds::PIANO_OPENED);
    const bool solved = ProgressManager::isComplete(ConditionIds::PIANO_LOCK_SOLVED);
    const bool noteUsed = ProgressManager::isUsed(ItemIds::MUSIC_NOTE);
    item->setVisible(opened && !ProgressManager::isGot(ItemIds::WING_PEN_HANDLE));
    open->setVisible(opened);
    pianist->setVisible(noteUsed);
    paper->setVisible(noteUsed);
    if (solved && !opened) {
        // Completed first, so that leaving during the wait never plays the opening twice.
        ProgressManager::getInstance()->complateCondition(ConditionIds::PIANO_OPENED);
        PianoView2* self = this;
        // After one second the handle's state is asked for again instead of reusing an older
        // answer.
        after(OPEN_DELAY, [self] {
            self->open->setVisible(true);
            self->item->setVisible(!ProgressManager::isGot(ItemIds::WING_PEN_HANDLE));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
        });
    }
}

void PianoView2::close() { closeAfter(CLOSE_DELAY); }
