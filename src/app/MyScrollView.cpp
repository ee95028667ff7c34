/*
 * Hands creation and the zoom limits straight to the engine's scroll view; the one step added is
 * the log line when initialisation fails, so callers need not log it again.
 */
#include "app/MyScrollView.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

MyScrollView* MyScrollView::create(const engine::Size& viewSize, engine::Node* content) {
    MyScrollView* view = engine::finishCreate(new MyScrollView(), &MyScrollView::initWithViewSize, viewSize, content);
    if (!view) engine::log("MyScrollView::create: the scroll view could not be initialised");
    return view;
}

MyScrollView::~MyScrollView() = default;

void MyScrollView::minScale(float scale) { setMinZoomScale(scale); }

void MyScrollView::maxScale(float scale) { setMaxZoomScale(scale); }
