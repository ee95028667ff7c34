#pragma once
// The base of the examinable items: the large picture of an inventory item inside the item
// close-up. The close-up asks canMix() when an item is dropped on it and calls mix() 0.7 s after
// an accepted drop. The item claims and swallows every touch that begins on it.
//
// What the subclasses share lives here: the tap rule ("when canMix, mix"), the pair and glue
// tables of the combinations, the assembly of two parts on opening, using up and giving items,
// and the combine animation changeTexture.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/base/Vec2.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/ImageView.h"

class ObjectLayer;

class ItemLayer : public engine::ui::ImageView {
public:
    using ItemType = ItemManager::ItemType;

    // The panel's size: an item whose picture is missing keeps this box, so it still takes taps.
    static constexpr float ITEM_SIZE = 500.0f;
    static constexpr float FADE = 0.5f;

    // A plain combination: `selected` dropped on (or tapped onto) `onItem` gives `result` after
    // using up `first` then `second`.
    struct Pair {
        ItemType selected;
        ItemType onItem;
        ItemType result;
        ItemType first;
        ItemType second;
    };
    // A repair with a glue that serves several repairs: it is used up only when `glueDone` holds.
    struct Glue {
        ItemType glue;
        ItemType broken;
        ItemType repaired;
        std::function<bool()> glueDone;
    };
    // Two parts that the close-up assembles as it opens.
    struct Assembly {
        ItemType first;
        ItemType second;
        ItemType assembled;
        // True: an independent touch-block layer for `block` seconds; false: the shared block.
        bool blockLayer;
        float block;
    };

    static ItemLayer* create();
    using engine::ui::ImageView::init;
    bool init() override;

    virtual bool canMix();
    virtual void mix();
    virtual void touch(const engine::Vec2& point);
    virtual void touchMoved(const engine::Vec2& point);
    virtual void touchEnded(const engine::Vec2& point);
    virtual void touchCanceled(const engine::Vec2& point);

    ItemType getItemType() const { return itemType; }
    // fn runs when a touch ends on the widget; the global tap block is not consulted.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> fn);
    // Fades the picture out in 0.5 s, in as newType's in 0.5 s (the mix sound at 0.5 s); at 1 s
    // runs fn, drops the old texture, ends the input block and takes newType as the item.
    void changeTexture(ItemType newType, std::function<void()> fn);
    void setRootNode(const std::string& file);

    // The item selected in the inventory bar.
    static ItemType selectedItem();
    static void useUp(std::initializer_list<ItemType> types);
    static void give(ItemType type);
    // Drops the texture of a picture from the engine's cache; of the picture a node shows.
    static void removeTexture(const std::string& file);
    static void removeTextureOf(engine::Node* node);

protected:
    ItemLayer() = default;

    // The second half of every subclass's createWithItemType.
    template <typename T>
    static T* finishItem(T* item, ItemType type) {
        if (item && item->initWithItemType(type)) {
            item->autoreleaseRef();
            return item;
        }
        delete item;
        return nullptr;
    }

    ItemType itemType = 0;

    // The common start of initWithItemType: init, take the type, load its picture and, with
    // `tap`, bind the common tap.
    bool initItem(ItemType type, bool tap);
    // Loads the picture of the type (or a named one) into the item.
    void loadItemPicture(ItemType type);
    void loadPicture(const std::string& file);
    // Binds the common tap: when canMix, mix.
    void bindTap();
    // Loads a scene file and adds it as a child; null, logged, when missing.
    engine::Node* loadRoot(const std::string& file);
    template <typename T = engine::Node>
    static T* find(engine::Node* root, const std::string& name, const std::string& file) {
        return root ? engine::SceneReader::findNode<T>(root, name, file) : nullptr;
    }

    // The pair of the table that matches the selection and this item; null when none.
    const Pair* findPair(std::span<const Pair> pairs) const;
    // changeTexture to the pair's result; the callback uses up both parts and gives the result.
    void mixPair(const Pair& pair);
    const Glue* findGlue(const std::vector<Glue>& glues) const;
    // Uses the glue up when its other uses are done, uses up the broken item, gives the repaired
    // one, plays the ink sound and changes the picture.
    void repair(const Glue& glue);
    // When both parts are got and the assembled item is not, assembles them 1 s after opening.
    void assembleOnOpening(const Assembly& assembly);
    // The phone's and the remote's way out: 12 s of blocked touches and hidden buttons; 1 s later
    // `used` (when not 0) is used up and the play scene fades through black; 1.8 s after that, while the screen
    // is black, the layer that `next` builds is pushed and the item close-up closes.
    void cutSceneTo(ItemType used, std::function<ObjectLayer*()> next);
    // Uses up `from`, gives `to` and takes `to` as the item, before the picture is loaded.
    void swapStage(ItemType from, ItemType to);
};
