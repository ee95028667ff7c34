// The bonus counter: each collectible found through its hidden pick-up spot, and the tenth
// ending the bonus stage in the clear scene.

#include "OverlayFixture.h"
#include "app/ClearScene.h"
#include "data/ItemIds.h"
#include "engine/ui/Widget.h"
#include "ui/BonusListLayer.h"

namespace overlaytest {
namespace {

// A close-up with one hidden pick-up spot of a collectible.
class SpotLayer : public ObjectLayer {
public:
    // Returns null and frees the layer when init fails. Otherwise setBonusGameItem ties the spot
    // to the collectible, so a tap on it counts as the find. The tests then read the saved table,
    // the count and the sounds.
    static SpotLayer* create(BonusListLayer::LocationType location) {
        auto* layer = new SpotLayer();
        if (!layer->init(engine::Rect(0, 0, 640, 736))) {
            delete layer;
            return nullptr;
        }
        layer->setName("SpotLayer");
        layer->spot = engine::ui::Widget::create();
        layer->spot->setName("spot");
        layer->spot->setContentSize(engine::Size(100, 100));
        layer->spot->setPosition(engine::Vec2(270, 300));
        layer->spot->setTouchEnabled(true);
        layer->addChild(layer->spot);
        layer->setBonusGameItem(location, layer->spot);
        layer->autoreleaseRef();
        return layer;
    }
    engine::ui::Widget* spot = nullptr;
};

class BonusCounterTest : public OverlayTest {
protected:
    GameScene* playBonusStage(int found) {
        // The ids run on from 1201: with found = 9, 1201 to 1209 are got and 1210 is left as the
        // tenth. They are got before play() so that the scene starts with the right count.
        for (int id = 1201; id < 1201 + found; ++id) ItemManager::getInstance()->getItem(id)->obtainItem();
        return play({{}, {2002, 2003}});
    }
    SpotLayer* pushSpot(GameScene* game, int location) {
        SpotLayer* layer = SpotLayer::create(location);
        game->addObjectLayer(layer);
        return layer;
    }
    // Reads the saved table and not the item in memory, so "1" shows that the find was written
    // out.
    std::string savedGot(int id) const { return savedCell("Item.csv", std::to_string(id), "isGet"); }
};

TEST_F(BonusCounterTest, AFindIsSavedCountedOnceAndShowsTheButtonsAgain) {
    GameScene* game = playBonusStage(2);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 2);
    BonusListLayer* counter = game->getBonusListLayer();
    EXPECT_FALSE(counter->isVisible()) << "the counter picture is never shown";
    // The number picture follows the count even while the counter is hidden.
    EXPECT_EQ(counter->label->getRenderFile(), "number_2.png");

    SpotLayer* layer = pushSpot(game, 1205);
    // Cleared just before the tap, so the list compared below holds only the sounds of the find.
    clearPlayed();
    tapOn(layer->spot);
    seconds(0.3);
    EXPECT_EQ(savedGot(ItemIds::AQUARIUM_FLOWER), "1");
    EXPECT_EQ(BonusListLayer::getGingerCount(), 3);
    EXPECT_EQ(counter->label->getRenderFile(), "number_3.png");
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::ITEM_GET});
    EXPECT_TRUE(game->header->isVisible());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    // The same collectible again still saves and counts once.
    counter->addGinger(1205);
    // addGinger is called directly, without the spot. The item is already got, so the count stays
    // at 3.
    EXPECT_EQ(BonusListLayer::getGingerCount(), 3);
}

TEST_F(BonusCounterTest, TheTenthFindBlocksInputAndEndsInTheClearSceneWhichResetsTheBonusStage) {
    GameScene* game = playBonusStage(9);
    SpotLayer* layer = pushSpot(game, 1210);
    clearPlayed();
    tapOn(layer->spot);
    seconds(0.25);
    EXPECT_EQ(savedGot(ItemIds::HAMMOCK_FLOWER), "1");
    EXPECT_EQ(BonusListLayer::getGingerCount(), 10);
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::ITEM_GET});

    // Input stays blocked from the find until the scene changes.
    // (probes at 0.5 s, 1.5 s and 2.2 s after the find)
    for (double wait : {0.25, 1.0, 0.7}) {
        seconds(wait);
        auto* probe = addProbe();
        // The high order keeps the probe above other nodes, so a touch that does not reach it was
        // blocked and not covered.
        probe->setLocalZOrder(999);
        tap();
        EXPECT_EQ(probe->began, 0);
        probe->removeFromParent();
    }
    // The play scene is still up 2.2 s after the find, and the change has begun by 2.8 s.
    EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), game);
    seconds(0.6);
    EXPECT_NE(SceneManager::getInstance()->getSceneType(), SceneManager::GAME) << "the fade to the clear scene runs";
    seconds(2.5);
    EXPECT_NE(dynamic_cast<ClearScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    // The first and the last collectible are both read; the last was "1" earlier in this test, so
    // the reset really changed it.
    EXPECT_EQ(savedGot(ItemIds::COUNTER_FLOWER), "0") << "the clear scene resets the bonus stage";
    EXPECT_EQ(savedGot(ItemIds::HAMMOCK_FLOWER), "0");
}

TEST_F(BonusCounterTest, AFindWhileAnItemCloseUpIsOpenOpensNothingButStillCounts) {
    GameScene* game = playBonusStage(0);
    SpotLayer* layer = pushSpot(game, 1201);
    // Only the flag is set and no close-up is opened, so the find is tested against the flag
    // alone.
    GameManager::getInstance()->setItemViewLayerFlg(true);
    clearPlayed();
    tapOn(layer->spot);
    seconds(0.3);
    // The pick-up sound of a normal find is missing, yet the item is still saved.
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(savedGot(ItemIds::COUNTER_FLOWER), "1");
    // The flag lives in the shared manager, so it is put back once the test is done with it.
    GameManager::getInstance()->setItemViewLayerFlg(false);
}

}  // namespace
}  // namespace overlaytest
