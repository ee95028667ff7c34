/*
 * Lays the wedding book on the table: a drop on touch reaches mix, which spends the book and fades
 * its picture in. The used record, set before the fade, is what HostView17 reads to show the host.
 */
#include "chapters/beach/HostTable17.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

HostTable17* HostTable17::create() { return engine::finishCreate(new HostTable17()); }

bool HostTable17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {book, "book"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool HostTable17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::WEDDING_BOOK && isFingerOnTarget(touchWidget);
}

void HostTable17::mix() {
    // Used up at once: a second drop while the book fades in does nothing.
    if (ProgressManager::isUsed(ItemIds::WEDDING_BOOK)) return;
    ItemManager::getInstance()->removeItem(ItemIds::WEDDING_BOOK);
    auto* game = GameManager::getInstance();
    // Input stays blocked for as long as the book fades in, 1 s for both.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOSE_BOOK, 1.0f);
    book->runAction(engine::FadeIn::create(BOOK_FADE));
}
