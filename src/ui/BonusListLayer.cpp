#include "ui/BonusListLayer.h"

#include "data/Common.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "engine/io/SceneReader.h"

BonusListLayer* BonusListLayer::create() {
    auto* layer = new BonusListLayer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BonusListLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    setSwallowTouches(false);
    setContentSize(engine::Size(0, 0));
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void BonusListLayer::addGinger(LocationType location) {
    if (Item* item = Item::createWithId(Vesk::Common::to_string(location))) item->obtainItem();
    CsvManager::getInstance()->saveAll();
}

int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const auto& row : table->getRows()) {
        if (row.empty()) continue;
        int id = Vesk::Common::stoi(row[0]);
        if (id >= 1201 && id <= 1299 && Item::createWithId(row[0])->isGet()) ++count;
    }
    return count;
}
