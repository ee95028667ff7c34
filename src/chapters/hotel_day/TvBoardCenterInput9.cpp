/*
 * Sets up a two-key PressSequenceLock whose answer is copied from the toaster's POP_ORDER, 1 2 2 1
 * 2 1, so that clue and lock change together. It adds its own key sound, the need for used bread,
 * and a picture of the broken books.
 */
#include "chapters/hotel_day/TvBoardCenterInput9.h"

#include "chapters/hotel_day/Toaster10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

// The toaster's pops, first to last: key 1 is its left slice, key 2 its right one.
const std::vector<int> TvBoardCenterInput9::CORRECT_ARRAY(Toaster10::POP_ORDER.begin(), Toaster10::POP_ORDER.end());

TvBoardCenterInput9::TvBoardCenterInput9()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::TV_CENTRE_CABINET_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

TvBoardCenterInput9* TvBoardCenterInput9::create() { return engine::finishCreate(new TvBoardCenterInput9()); }

TvBoardCenterInput9::~TvBoardCenterInput9() { LayerDress::forgetTexture(book); }

bool TvBoardCenterInput9::init() {
    // The base is set up first, since the book is looked up in the front node it provides.
    if (!PressSequenceLock::init()) return false;
    book = findNode<engine::ui::Widget>(front(), "book", LAYER_NAME);
    if (!book) return false;
    loadLayer();
    return true;
}

void TvBoardCenterInput9::loadLayer() {
    // book is null until init has found it; a draw before that is skipped, and init draws again
    // once it is there.
    if (book) book->setVisible(!ProgressManager::isUsed(ItemIds::BOOK));
}

// Both keys sound alike, so the pressed key is not needed.
void TvBoardCenterInput9::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool TvBoardCenterInput9::prerequisite() const { return ProgressManager::isUsed(ItemIds::BREAD); }
