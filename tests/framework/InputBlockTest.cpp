/*
 * Checks what GameManager does to a running scene: blocking touches, hiding the header and footer,
 * working out the stage, storing a place, and adding particles and tutorial pages to the main
 * layer. Blocks are observed through a ProbeLayer beneath them, whose began count rises only when
 * a tap gets through. Timed effects end as frames are run, so the tests wait with seconds() and
 * often one frame more. GameManager and the data managers are singletons, which the fixture drops
 * around each test.
 */
#include "FrameworkFixture.h"

#include "data/Condition.h"
#include "data/Item.h"

namespace fwtest {
namespace {

using InputBlockTest = FrameworkTest;

// The shared block does not count its calls: after two begins a single end lifts it, and another
// end does nothing.
TEST_F(InputBlockTest, SharedBlockIsOneLayerThatTheFirstEndLifts) {
    startPlay();
    ProbeLayer* probe = addProbe();
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    manager->beginIgnoringInteractionEvents();
    tap();
    EXPECT_EQ(probe->began, 0);
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(manager->isIgnoringInteractionEvents());
    tap();
    EXPECT_EQ(probe->began, 1);
    manager->endIgnoringInteractionEvents();  // not up: nothing

    manager->beginIgnoringInteractionEvents(6.0f);
    // The second call does not add a block of its own. Its end after 1 s takes away the shared
    // one, although the first call asked for 6 s.
    manager->beginIgnoringInteractionEvents(1.0f);
    seconds(1.0);
    frames(1);
    tap();
    EXPECT_EQ(probe->began, 2) << "the 1 s end lifts the 6 s block too";
}

TEST_F(InputBlockTest, BlockLeftInAReplacedSceneCountsAsAbsent) {
    startPlay();
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // This holds as soon as the change of scene is asked for, before a frame of the fade has run.
    EXPECT_FALSE(manager->isIgnoringInteractionEvents());
    seconds(2.5);

    // The probe is added after the fade, so that it lands on the main layer of the title scene and
    // not on the one being replaced.
    ProbeLayer* probe = addProbe();
    tap();
    EXPECT_EQ(probe->began, 1) << "the old block went with its scene";
    manager->beginIgnoringInteractionEvents();
    EXPECT_TRUE(manager->isIgnoringInteractionEvents()) << "a fresh block on the running main layer";
    tap();
    EXPECT_EQ(probe->began, 1);
    manager->endIgnoringInteractionEvents();
    tap();
    EXPECT_EQ(probe->began, 2);
}

TEST_F(InputBlockTest, TimedBlocksOverlapAndRemoveThemselves) {
    startPlay();
    ProbeLayer* probe = addProbe();
    auto* manager = GameManager::getInstance();
    // Unlike the shared block, each call here makes its own layer. At 2 s the first has gone but
    // the second still takes the tap, and just past 3 s the way is free.
    manager->createTouchBlockLayer(1.0f);
    manager->createTouchBlockLayer(3.0f);
    seconds(2.0);
    tap();
    EXPECT_EQ(probe->began, 0);
    EXPECT_FALSE(manager->isIgnoringInteractionEvents()) << "timed blocks leave the shared one alone";
    seconds(1.0);
    frames(1);
    tap();
    EXPECT_EQ(probe->began, 1);
}

TEST_F(InputBlockTest, StageFollowsProgressFirstMatchWins) {
    struct Case {
        std::vector<int> usedItems;
        std::vector<int> completed;
        int stage;
    };
    // The rows add one step at a time. The last one lacks 1032 and falls back to stage 1, although
    // the later steps are there: a stage is not reached by skipping an earlier one.
    const std::vector<Case> cases = {
        {{}, {}, 1},
        {{1032}, {}, 2},
        {{1032}, {2084}, 3},
        {{1032, 1061}, {2084}, 4},
        {{1032, 1061, 1082}, {2084}, 5},
        {{1032, 1061, 1082}, {2084, 2002}, 6},
        {{1061, 1082}, {2084, 2002}, 1},
    };
    for (const Case& c : cases) {
        // Used items and completed conditions live in the managers. Carried over, the 1032 of the
        // earlier rows would spoil the last one.
        dropSingletons();
        SetUp();
        for (int id : c.usedItems) ItemManager::getInstance()->getItem(id)->use();
        for (int id : c.completed) ProgressManager::getInstance()->getCondition(id)->complate();
        EXPECT_EQ(GameManager::getInstance()->getStage(), c.stage) << "case with stage " << c.stage;
    }
}

TEST_F(InputBlockTest, TimedHideKeepsToTheHiddenFlag) {
    GameScene* game = startPlay();
    engine::Node* header = game->getChildByName(Constants::GameScene::HEADER);
    engine::Node* footer = game->getChildByName(Constants::GameScene::FOOTER);
    auto* manager = GameManager::getInstance();

    // A timed hide brings both bars back by itself and leaves the flag false.
    manager->hiddenButtons(3.0f);
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(footer->isVisible());
    seconds(3.0);
    frames(1);
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(footer->isVisible());
    EXPECT_FALSE(manager->buttonsHidden);

    // With the untimed hide in force, the end of the timed one must not show the bars. They are
    // still hidden at 2 s, and showButtons() brings them back.
    manager->hiddenButtons();
    manager->hiddenButtons(1.0f);
    seconds(2.0);
    EXPECT_FALSE(header->isVisible()) << "hidden until showButtons";
    manager->showButtons();
    EXPECT_TRUE(header->isVisible());
    EXPECT_FALSE(manager->buttonsHidden);

    // Off the play scene nothing changes, the flag included.
    SceneManager::getInstance()->scene(SceneManager::TITLE);
    manager->hiddenButtons();
    manager->hiddenButtons(1.0f);
    EXPECT_FALSE(manager->buttonsHidden);
    // Set by hand so that a showButtons() that wrongly acted here would be seen clearing it.
    manager->buttonsHidden = true;
    manager->showButtons();
    EXPECT_TRUE(manager->buttonsHidden);
}

TEST_F(InputBlockTest, ConcentPlaceIsStoredAtOnce) {
    auto* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getConcentPlace(), "");
    // The hooks have to be installed first: they carry the call on DataHooks over to GameManager.
    SceneManager::installDataHooks();
    DataHooks::getInstance().setConcentPlace("hotel");
    EXPECT_EQ(manager->getConcentPlace(), "hotel");
    // Dropping the instance discards what it held in memory, so the next read has to come from the
    // file.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(GameManager::getInstance()->getConcentPlace(), "hotel") << "flushed to the store's file";
}

TEST_F(InputBlockTest, ParticleAndTutorialPagesGoOnTheMainLayer) {
    Vesk::Scene* main = startPlay();
    size_t before = main->getChildrenCount();
    GameManager::getInstance()->showParticle(engine::Vec2(100, 200), "missing.plist", 0.5f, true);
    EXPECT_EQ(main->getChildrenCount(), before);
    EXPECT_TRUE(engine::Log::contains("cannot load missing.plist"));

    // A duration of -1 means endless emission in this particle format, so the removal checked
    // below cannot come from the emitter running out.
    writableFile("star.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key>"
                               "<real>-1</real></dict></plist>");
    GameManager::getInstance()->showParticle(engine::Vec2(100, 200), writable.path() + "star.plist", 0.5f, true);
    ASSERT_EQ(main->getChildrenCount(), before + 1);
    engine::Node* particle = main->getChildren().back();
    EXPECT_EQ(particle->getPosition(), engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(particle->getScale(), 0.5f);
    seconds(2.0);
    // The particle has to be gone by now, with the main layer back at its earlier child count.
    frames(1);
    EXPECT_EQ(main->getChildrenCount(), before);

    GameManager::getInstance()->showTutorialLayer();
    EXPECT_EQ(main->getChildrenCount(), before + 1);
}

}  // namespace
}  // namespace fwtest
