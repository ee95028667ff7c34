#pragma once
// A vertical list of item widgets in a scroll view: items are stacked from the top of the
// container, left-aligned, separated by the margin; the container is at least as tall as the view.

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    static ListView* create();

    bool init() override;
    Description describe() const override;

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    // Null when out of range.
    Widget* getItem(size_t index) const;
    const Vector<Widget*>& getItems() const { return _items; }
    // -1 when not an item.
    long getIndex(Widget* item) const { return _items.getIndex(item); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setContentSize(const Size& size) override;
    // Lays the items out again (after an item changed size).
    void doLayout();

protected:
    ListView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;

    Vector<Widget*> _items;
    float _margin = 0.0f;
};

}  // namespace engine::ui
