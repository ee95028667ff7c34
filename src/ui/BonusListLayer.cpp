/*
 * Counts the bonus items afresh from the item table instead of keeping a tally, so an item has to
 * be marked as got before the count is read. A find enters through addGinger(); the last one goes
 * on to finishStage(), whose delayed callback runs endBonusStage() to stop the music, hide the
 * banners and change the scene.
 */
#include "ui/BonusListLayer.h"

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/Constants.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {

// Counted from finishStage(), the scene change starts at 2 + 0.5 = 2.5 s, inside the 5 s touch
// block. The 3 s ignore begun at 2 s also outlasts the 0.5 s wait and is ended explicitly just
// before the change.
constexpr float ENDING_BLOCK = 5.0f;
constexpr float ENDING_DELAY = 2.0f;
constexpr float ENDING_IGNORE = 3.0f;
constexpr float MUSIC_FADE = 2.5f;
constexpr float SCENE_DELAY = 0.5f;

}  // namespace

BonusListLayer* BonusListLayer::create() { return engine::finishCreate(new BonusListLayer()); }

bool BonusListLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    using Names = Constants::BonusListLayer;
    engine::Node* root = engine::SceneReader::createNodeWithFile(Names::NAME);
    if (!root) return false;
    engine::Node* layer = engine::SceneReader::findNode(root, Names::LAYER, Names::NAME);
    label = layer ? engine::SceneReader::findNode<engine::ui::ImageView>(layer, Names::LABEL, Names::NAME) : nullptr;
    if (!label) return false;
    loadCount();
    setSwallowTouches(false);
    setContentSize(layer->getContentSize());
    addChild(root);
    setVisible(false);
    return true;
}

void BonusListLayer::loadCount() { label->loadTexture(Constants::BonusListLayer::NUMBER(getGingerCount())); }

void BonusListLayer::addGinger(LocationType location) {
    // Must come before the count: getGingerCount() reads the mark back, so counting first would
    // turn the tenth find into nine and the ending would not start.
    ItemManager::getInstance()->getItem(location)->obtainItem();
    CsvManager::getInstance()->saveAll();
    int count = getGingerCount();
    label->loadTexture(Constants::BonusListLayer::NUMBER(count));
    auto* manager = GameManager::getInstance();
    // With a close-up already open, as when Cardboard reports its flower, neither a new view nor
    // the sound is started.
    if (!manager->isItemViewLayer()) {
        ItemManager::getInstance()->showItemViewLayer(location);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
    }
    // Leaves before input and buttons are restored, so the ending is not interrupted.
    if (count == TotalObjectCount) {
        finishStage();
        return;
    }
    manager->endIgnoringInteractionEvents();
    manager->showButtons();
}

void BonusListLayer::finishStage() {
    GameManager::getInstance()->createTouchBlockLayer(ENDING_BLOCK);
    runAction(engine::Sequence::create(engine::DelayTime::create(ENDING_DELAY),
                                       engine::CallFunc::create([this] { endBonusStage(); })));
}

void BonusListLayer::endBonusStage() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ENDING_IGNORE);
    SoundManager::getInstance()->stopMusic(MUSIC_FADE);
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) return;
    // Runs on the main scene and captures nothing, so the callback does not depend on this layer.
    main->runAction(engine::Sequence::create(engine::DelayTime::create(SCENE_DELAY), engine::CallFunc::create([] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
    })));
}

int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        int number = Vesk::Common::stoi(id);
        if (number >= ItemIds::Range::FIRST_BONUS && number <= ItemIds::Range::LAST_BONUS &&
            Item::createWithId(id)->isGet())
            ++count;
    }
    return count;
}
