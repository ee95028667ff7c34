/*
 * Draws the parasol corner from recorded progress and picks the close-up behind its table.
 * loadLayer() turns used items and completed conditions into widget visibility, and tableLayer()
 * reads that visibility back instead of asking ProgressManager again. The two therefore have to
 * agree: a change to what loadLayer() shows also changes which layer a tap on the table opens.
 */
#include "chapters/beach/Chair17.h"

#include "chapters/beach/MenuSign17.h"
#include "chapters/beach/Parasol17.h"
#include "chapters/beach/ParasolClose17.h"
#include "chapters/beach/ParasolUkiwa17.h"
#include "chapters/beach/Table17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Chair17* Chair17::create() { return engine::finishCreate(new Chair17()); }

Chair17::~Chair17() {
    LayerDress::forgetTexture(openParasol);
    LayerDress::forgetChildTexture(openParasol, "obj");
    LayerDress::forgetChildTexture(openParasol, "obj1");
}

bool Chair17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // Both children are only checked for presence here, since the destructor reaches them by name
    // through openParasol.
    engine::ui::Widget* obj = nullptr;
    engine::ui::Widget* obj1 = nullptr;
    if (!requireWidgets({{parasol, "parasol"},
                         {table, "table"},
                         {openParasol, "open"},
                         {obj, "open/obj"},
                         {obj1, "open/obj1"},
                         {glassEmpty, "glass_empty"},
                         {mermaid, "mermaid"},
                         {cheers, "cheers"},
                         {rakugaki, "rakugaki"},
                         {str, "str"},
                         {man, "man"},
                         {center, "center"},
                         {woman, "woman"},
                         {police, "police"},
                         {board, "board"}}))
        return false;
    setNextLayerEvent(board, [] { return MenuSign17::create(); });
    setNextLayerEvent(parasol, [] { return ParasolUkiwa17::create(); });
    const Chair17* self = this;
    // The choice runs inside the tap handler, so it follows the latest loadLayer() and not the
    // state at init.
    setNextLayerEvent(table, [self] { return self->tableLayer(); });
    endCloseUp();
    return true;
}

// The order matters: once both the ice pick and the shaker are used, cheers and openParasol are
// both visible, and Table17 has to win over Parasol17. With neither used, the result is
// ParasolClose17.
ObjectLayer* Chair17::tableLayer() const {
    if (cheers->isVisible()) return Table17::create();
    if (openParasol->isVisible()) return Parasol17::create();
    return ParasolClose17::create();
}

void Chair17::loadLayer() {
    const bool ringBurst = ProgressManager::isUsed(ItemIds::ICE_PICK);
    const bool served = ProgressManager::isUsed(ItemIds::SHAKER);
    const bool written = ProgressManager::isUsed(ItemIds::BEACH_CHALK);
    // Exactly one of the two parasol pictures shows.
    parasol->setVisible(!ringBurst);
    openParasol->setVisible(ringBurst);
    glassEmpty->setVisible(served);
    mermaid->setVisible(ringBurst);
    cheers->setVisible(served);
    // Inverted against the others: this one shows until its item is used.
    rakugaki->setVisible(!ProgressManager::isUsed(ItemIds::BEACH_CLEANER));
    str->setVisible(written);
    man->setVisible(ProgressManager::isComplete(ConditionIds::HAMMOCK_CUT));
    woman->setVisible(ProgressManager::isUsed(ItemIds::HEEL));
    center->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    police->setVisible(written);
}
