// What tests and scripts rely on in the play scene: the dispatcher's prediction of who takes a
// touch (what the driver's taps by path go by) against the real delivery over the whole screen,
// and runs that replay exactly (the decorative drift draws from a fixed seed).

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/testing/Driver.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

using DriverOnPlaySceneTest = PlayTest;

std::string describe(const std::vector<engine::EventListenerTouchOneByOne*>& listeners) {
    std::string text;
    for (const engine::EventListenerTouchOneByOne* listener : listeners) {
        const engine::Node* node = listener->getAssociatedNode();
        text += node ? node->describe().type + " \"" + node->getName() + "\"" : std::string("fixed");
        text += listener->isSwallowTouches() ? " (swallows); " : "; ";
    }
    return text.empty() ? "nobody" : text;
}

// Every 20 points over the design screen and a little past its edges: the prediction names the
// same claimers, in the same order, as a real began there.
void expectPredictionMatchesDelivery(engine::EventDispatcher* dispatcher) {
    int compared = 0;
    std::set<const engine::EventListenerTouchOneByOne*> seen;
    for (float y = -20.0f; y <= 1405.0f; y += 20.0f) {
        for (float x = -20.0f; x <= 660.0f; x += 20.0f) {
            engine::Vec2 p(x, y);
            std::vector<engine::EventListenerTouchOneByOne*> predicted = dispatcher->getTouchClaimersAt(p);
            dispatcher->touchBegan(engine::Driver::TOUCH_ID, p);
            std::vector<engine::EventListenerTouchOneByOne*> delivered =
                dispatcher->getClaimersOfTouch(engine::Driver::TOUCH_ID);
            // Cancelled, so that no tap acts and the scene stays as it is for the next point.
            dispatcher->touchCancelled(engine::Driver::TOUCH_ID, p);
            ASSERT_EQ(predicted, delivered) << "at (" << x << ", " << y << "): predicted " << describe(predicted)
                                            << " delivered " << describe(delivered);
            seen.insert(delivered.begin(), delivered.end());
            ++compared;
        }
    }
    EXPECT_GT(compared, 2000);
    EXPECT_GE(seen.size(), 2u) << "the touch layer and what lies under it";
}

TEST_F(DriverOnPlaySceneTest, PredictionFollowsTheRealDispatchOverTheScreen) {
    struct Case {
        const char* name;
        double settle;  // the footer and header show 2 s in
        bool closeUp;
        bool blocked;
    };
    for (Case c : {Case{"the room as it starts", 0.0, false, false}, Case{"the room with its buttons", 2.0, false, false},
                   Case{"a close-up on top", 2.0, true, false}, Case{"a close-up with its touch block", 2.0, true, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        GameScene* game = play();
        ASSERT_NE(game, nullptr);
        seconds(c.settle);
        if (c.closeUp) {
            RecordingLayer* top = RecordingLayer::create();
            game->addObjectLayer(top);
            if (c.blocked) top->touchBlock(5.0f);
            frames(1);
        }
        expectPredictionMatchesDelivery(dispatcher());
    }
}

// The play scene's touch layer sees every touch without swallowing it, and the inventory bar's
// layer has no size: neither covers the footer's arrow, so a tap by path reaches it.
TEST_F(DriverOnPlaySceneTest, TapsByPathReachThePlaySceneButtons) {
    GameScene* game = play();
    ASSERT_NE(game, nullptr);
    seconds(2.0);
    engine::Driver driver;
    const std::string path = "GameScene/footer/right";
    ASSERT_EQ(engine::Driver::find(path), game->rightButton);
    std::vector<engine::EventListenerTouchOneByOne*> claimers =
        dispatcher()->getTouchClaimersAt(engine::Driver::worldCentre(game->rightButton));
    ASSERT_EQ(claimers.size(), 2u) << describe(claimers);
    EXPECT_FALSE(claimers.front()->isSwallowTouches()) << "the touch layer comes first and lets the touch on";
    EXPECT_EQ(claimers.back()->getAssociatedNode(), game->rightButton);

    ObjectLayer* room = game->getCurrentObjectLayer();
    int before = game->touchCount;
    engine::Driver::Result result = driver.tap(path);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(room->getCurrentDirection(), 1) << "the arrow turned the room";
    EXPECT_EQ(game->touchCount, before + 1) << "the scene saw the touch as well";

    // A close-up's touch block covers the arrow, and the refusal names it.
    seconds(1.1);
    RecordingLayer* top = RecordingLayer::create();
    game->addObjectLayer(top);
    top->touchBlock(5.0f);
    frames(1);
    size_t mark = engine::Driver::logMark();
    result = driver.tap(path);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("covered by"), std::string::npos) << result.message;
    EXPECT_EQ(engine::Driver::logSince(mark).size(), 1u);
}

// The drift of a room's decoration "1" and "2", sampled over three seconds: the same in two runs,
// and the same as it was recorded (a seed from the clock would change it from run to run).
std::vector<engine::Vec2> driftSamples(GameScene* game) {
    RecordingLayer* layer = RecordingLayer::create();
    engine::Node* root = engine::Node::create();
    for (const char* name : {"1", "2"}) {
        engine::Node* child = engine::Node::create();
        child->setName(name);
        child->setPosition(100, 200);
        root->addChild(child);
    }
    layer->addChild(root);
    layer->sceneRoot = root;
    game->addObjectLayer(layer);
    layer->show();
    std::vector<engine::Vec2> samples;
    for (int frame = 1; frame <= 180; ++frame) {
        engine::Director::getInstance()->mainLoop(engine::Driver::FRAME);
        if (frame % 45 != 0) continue;
        for (const char* name : {"1", "2"}) {
            engine::Vec2 p = root->getChildByName(name)->getPosition();
            samples.emplace_back(std::round(p.x * 100.0f) / 100.0f, std::round(p.y * 100.0f) / 100.0f);
        }
    }
    return samples;
}

TEST_F(DriverOnPlaySceneTest, TheDecorationDriftReplaysExactly) {
    std::vector<engine::Vec2> first = driftSamples(play());
    restart();
    std::vector<engine::Vec2> second = driftSamples(play());
    EXPECT_EQ(first, second);
    const std::vector<engine::Vec2> recorded = {{101.66f, 202.08f}, {102.08f, 200.42f}, {99.83f, 200.04f},
                                                {99.61f, 200.00f},  {98.24f, 200.44f},  {96.04f, 200.00f},
                                                {98.80f, 198.46f},  {101.20f, 198.80f}};
    ASSERT_EQ(first.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_NEAR(first[i].x, recorded[i].x, 0.011f) << i;
        EXPECT_NEAR(first[i].y, recorded[i].y, 0.011f) << i;
    }
}

}  // namespace
}  // namespace playtest
