/*
 * Runs a close-up whose touch areas lead on to other close-ups, partly chosen by what is showing.
 * init binds the named widgets and their tap handlers, and loadLayer derives the pictures'
 * visibility from item and condition progress. The left and center handlers read that visibility
 * at tap time, so loadLayer must have run for them to pick the right layer. The destructor drops
 * the cleaner's textures from the shared cache.
 */
#include "chapters/night_town/Hotel2.h"

#include <initializer_list>

#include "app/NativeLauncher.h"
#include "chapters/night_town/Cleaner2.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/GuitarMan2.h"
#include "chapters/night_town/PianoView2.h"
#include "chapters/night_town/Rope2.h"
#include "chapters/night_town/SuitcaseWoman2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"

Hotel2* Hotel2::create() { return engine::finishCreate(new Hotel2()); }

Hotel2::~Hotel2() {
    // The cleaner's pictures are large and seen only here.
    if (!cleaner) return;
    // A missing "man_0" arrives as null; the dynamic_cast turns that, or a node that is no
    // ImageView, into a skip.
    for (engine::Node* node : {static_cast<engine::Node*>(cleaner), cleaner->getChildByName("man_0")}) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(node);
        if (image && !image->getRenderFile().empty())
            engine::TextureCache::getInstance().removeTextureForKey(image->getRenderFile());
    }
}

bool Hotel2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bond, "bond"}, {man, "man"}, {note, "note"}, {open, "open"}, {paper, "paper"},
                         {pianist, "pianist"}, {rope, "rope"}, {woman, "woman"}, {cleaner, "cleaner"}, {hose, "hose"},
                         {left, "left"}, {center, "center"}, {right, "right"}, {floor, "floor"}}))
        return false;
    setWidgetEvent(left, [this] {
        if (woman->isVisible())
            showNextLayer(SuitcaseWoman2::create());
        else
            showNextLayer(GuitarMan2::create());
    });
    setWidgetEvent(center, [this] {
        if (rope->isVisible())
            showNextLayer(Rope2::create());
        else
            showNextLayer(Counter2::create());
    });
    setWidgetEvent(right, [this] { showNextLayer(PianoView2::create()); });
    setWidgetEvent(floor, [this] { showNextLayer(Cleaner2::create()); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    endCloseUp();
    return true;
}

void Hotel2::loadLayer() {
    const bool bondGot = ProgressManager::isGot(ItemIds::BOND);
    const bool pianoUsed = ProgressManager::isUsed(ItemIds::MUSIC_NOTE);
    const bool opened = ProgressManager::isComplete(ConditionIds::PIANO_LOCK_SOLVED);
    const bool ropeCut = ProgressManager::isUsed(ItemIds::KNIFE);
    const bool heelMended = ProgressManager::isUsed(ItemIds::HEEL_PARTS);
    const bool sniperGot = ProgressManager::isGot(ItemIds::RIFLE);
    const bool paperGot = ProgressManager::isGot(ItemIds::EMPTY_PAPER);
    const bool bellRung = ProgressManager::isComplete(ConditionIds::RECEPTION_BELL_RUNG);

    bond->setVisible(!bondGot);
    man->setVisible(!pianoUsed);
    note->setVisible(pianoUsed);
    open->setVisible(opened);
    paper->setVisible(false);
    pianist->setVisible(pianoUsed);
    rope->setVisible(!ropeCut);
    // Stays until the heel parts are used and the rifle is got; from then on the left area opens
    // GuitarMan2.
    woman->setVisible(!heelMended || !sniperGot);
    // Leaves once the paper is got and the bell is rung. With the paper got but the bell not yet
    // rung, cleaner and hose both show.
    cleaner->setVisible(!paperGot || !bellRung);
    hose->setVisible(paperGot && !bellRung);
    // Reads the visibility set two steps above, so it must come after it: the way to the piano
    // appears when the cleaner goes.
    right->setVisible(!cleaner->isVisible());
    floor->setVisible(man->isVisible());
}

void Hotel2::close() { closeAfter(CLOSE_DELAY); }
