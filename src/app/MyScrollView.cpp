#include "app/MyScrollView.h"

#include "engine/base/Log.h"

MyScrollView* MyScrollView::create(const engine::Size& viewSize, engine::Node* content) {
    auto* view = new MyScrollView();
    if (view->initWithViewSize(viewSize, content)) {
        view->autoreleaseRef();
        return view;
    }
    engine::log("MyScrollView::create: the scroll view could not be initialised");
    delete view;
    return nullptr;
}

MyScrollView::~MyScrollView() = default;

void MyScrollView::minScale(float scale) { setMinZoomScale(scale); }

void MyScrollView::maxScale(float scale) { setMaxZoomScale(scale); }
