#pragma once
// The one way to items: the records of every row of the item table, the item pictures, and the
// inventory-bar operations passed on to the play scene's bar (through DataHooks; off the play
// scene they are logged and do nothing, answering 0 or the zero point).

#include <string>

#include "data/Item.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class ItemListLayer;

class ItemManager : public engine::Ref {
public:
    // Item id from 1001 (row id − 1001 of the item table); 0 is no item; 1201..1210 the bonus.
    using ItemType = int;

    static ItemManager* getInstance();
    static void destroyInstance();

    // Element type − 1001 of the list; outside the list the id is logged and a record made from
    // it is returned (it reads as a missing row does).
    Item* getItem(ItemType type);
    std::string getItemFileName(ItemType type);

    void addItem(ItemType type);
    void removeItem(ItemType type);
    // The bar's refresh without marking the item used.
    void removeForItemListLayer(ItemType type);
    int getCurrentItemCount();
    ItemType getCurrentItemType();
    void resetCurrentItemType();
    void setVisible(ItemType type, bool visible);
    void showItemViewLayer(ItemType type);
    void closeItemViewLayer();
    engine::Vec2 getItemPosition(ItemType type);
    void hidden(bool visible);
    // The running play scene's inventory bar; null off the play scene.
    ItemListLayer* getItemListLayer();
    void output();

protected:
    static ItemManager* create();
    bool init();

private:
    ItemManager() = default;
    engine::Vector<Item*> items;
};
