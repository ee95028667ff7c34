/*
 * Links the TV board to its three cabinets and draws its books in one of two states. init finds
 * the widgets and ties a cabinet to each door spot; loadLayer then picks the books' picture from
 * the progress record, so the layer keeps no state of its own.
 */
#include "chapters/hotel_day/TvBoard9.h"

#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardLeft9.h"
#include "chapters/hotel_day/TvBoardRight9.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

TvBoard9* TvBoard9::create() { return engine::finishCreate(new TvBoard9()); }

TvBoard9::~TvBoard9() { LayerDress::forgetTextures({rightSide, leftSide, white}); }

bool TvBoard9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* left = frontWidget("left");
    engine::ui::Widget* center = frontWidget("center");
    engine::ui::Widget* right = frontWidget("right");
    broken = frontWidget("broken");
    bookSort = frontWidget("book_sort");
    white = frontWidget("white");
    rightSide = frontWidget("object_right_side");
    leftSide = frontWidget("object_left_side");
    engine::Node* topBar = frontWidget("obj_top");
    // One missing widget fails the whole close-up, so loadLayer can use its pointers unchecked.
    if (!left || !center || !right || !broken || !bookSort || !white || !rightSide || !leftSide || !topBar) return false;
    // Each spot is given a function, so a new cabinet layer is built per call and none exists
    // before it is asked for.
    setNextLayerEvent(left, [] { return TvBoardLeft9::create(); });
    setNextLayerEvent(center, [] { return TvBoardCenter9::create(); });
    setNextLayerEvent(right, [] { return TvBoardRight9::create(); });
    fitToDevice({.tabletScale = TABLET_SCALE, .tabletDrop = TABLET_DROP, .phoneScale = PHONE_SCALE,
                 .phoneDrop = PHONE_DROP, .phoneTopBarScaleY = PHONE_TOP_BAR_SCALE_Y});
    endCloseUp();
    return true;
}

void TvBoard9::loadLayer() {
    // The two pictures are set from one flag in opposite ways, so exactly one of them is visible
    // after a draw.
    const bool mended = ProgressManager::isUsed(ItemIds::BOOK);
    bookSort->setVisible(mended);
    broken->setVisible(!mended);
}
