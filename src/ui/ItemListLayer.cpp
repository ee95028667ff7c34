#include "ui/ItemListLayer.h"

#include "data/Constants.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "engine/io/SceneReader.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/ItemViewLayer.h"

ItemListLayer* ItemListLayer::create() {
    auto* layer = new ItemListLayer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ItemListLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    // Its box is tested in the header's space against scene points; until the slots take their
    // own touches the bar claims none.
    setContentSize(engine::Size(0, 0));
    menu = engine::SceneReader::findNode<engine::ui::Button>(root, Constants::ItemListLayer::MENU, LAYER_NAME);
    return menu != nullptr;
}

void ItemListLayer::addItem(ItemManager::ItemType type, bool /*openView*/) {
    ItemManager::getInstance()->getItem(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    for (auto& slot : slots) {
        if (slot == type) return;
    }
    for (auto& slot : slots) {
        if (slot == 0) {
            slot = type;
            return;
        }
    }
}

void ItemListLayer::removeItem(ItemManager::ItemType type, bool markUsed) {
    for (auto& slot : slots) {
        if (slot != type) continue;
        if (markUsed) {
            ItemManager::getInstance()->getItem(type)->use();
            CsvManager::getInstance()->saveAll();
        }
        slot = 0;
    }
    if (currentItemType == type) currentItemType = 0;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (auto slot : slots) count += slot != 0 ? 1 : 0;
    return count;
}

void ItemListLayer::setVisible(ItemManager::ItemType, bool) {}

void ItemListLayer::hidden(bool) {}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    if (!game || !game->itemViewLayer) return;
    if (ItemViewLayer* view = ItemViewLayer::createWithItemType(type)) game->itemViewLayer->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    if (!game || !game->itemViewLayer) return;
    for (auto* child : game->itemViewLayer->getChildren()) {
        if (auto* view = dynamic_cast<ItemViewLayer*>(child)) {
            view->close();
            return;
        }
    }
}

engine::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType) const {
    return menu ? menu->getPosition() : engine::Vec2();
}
