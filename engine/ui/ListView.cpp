/*
 * Stacks item widgets inside the scroll view's container and sizes the container to fit them.
 * _items sets the order of the rows while the container holds the same widgets as children, so
 * insertion and removal change both and then call doLayout(). That method works out the positions
 * afresh from the items' current sizes and scales.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine::ui {

ListView* ListView::create() { return engine::finishCreate(new ListView()); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    _direction = Direction::VERTICAL;
    return true;
}

Node::Description ListView::describe() const { return {"ListView", ""}; }

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, _items.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item || item->getParent()) {
        log("ListView::insertCustomItem: %s item ignored (\"%s\")", item ? "an attached" : "a null",
            _name.c_str());
        return;
    }
    // An index past the end appends: 9 with three items becomes 3.
    index = std::min(index, _items.size());
    _items.insert(index, item);
    _container->addChild(item, item->getLocalZOrder(), item->getName());
    doLayout();
}

void ListView::removeItem(size_t index) {
    Widget* item = getItem(index);
    if (!item) {
        log("ListView::removeItem: no item %zu in \"%s\"", index, _name.c_str());
        return;
    }
    // Erasing and detaching may each drop a reference; this one keeps the item valid until the
    // method returns.
    RefPtr<Widget> keep(item);
    _items.erase(index);
    item->removeFromParent();
    doLayout();
}

void ListView::removeAllItems() {
    Vector<Widget*> items = _items;
    _items.clear();
    for (Widget* item : items) item->removeFromParent();
    doLayout();
}

Widget* ListView::getItem(size_t index) const { return index < _items.size() ? _items.at(index) : nullptr; }

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    if (_container) doLayout();
}

// Heights 30 and 50 with a margin of 10 total 90. In a view 60 high the container becomes 90 high,
// and rows with middle anchors land at y = 75 and y = 25.
void ListView::doLayout() {
    const Size& view = getContentSize();
    float total = 0.0f;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Widget* item = _items.at(i);
        total += item->getContentSize().height * item->getScaleY() + (i ? _margin : 0.0f);
    }
    Vec2 position = _container->getPosition();
    // Rows hang from the container's top, so that edge is held: at y = -30 with height 90 it is at
    // 60, and growth to 140 gives y = -80 before clamping.
    float oldTop = position.y + _container->getContentSize().height;
    _container->setContentSize(Size(view.width, std::max(total, view.height)));
    float top = _container->getContentSize().height;
    for (Widget* item : _items) {
        const Size& size = item->getContentSize();
        float width = size.width * item->getScaleX();
        float height = size.height * item->getScaleY();
        item->setPosition(item->getAnchorPoint().x * width, top - (1.0f - item->getAnchorPoint().y) * height);
        top -= height + _margin;
    }
    // Keep the rows on show where they were (measured from the top).
    _container->setPosition(clampedPosition(Vec2(position.x, oldTop - _container->getContentSize().height)));
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const ListView*>(model)) _margin = view->_margin;
}

void ListView::copyClonedChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ListView*>(model);
    if (!view) return;
    // Going through pushBackCustomItem() fills _items as well as the copy's own container. Nodes
    // in the container that are not items are not copied.
    for (const Widget* item : view->_items) {
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
    }
}

}  // namespace engine::ui
