/*
 * Checks how SceneManager changes what is on screen and where it sends physics contacts. fade()
 * covers the running scene with a black layer and runs a step in the middle, sceneWithFade() goes
 * to another scene type through a TransitionFade, and scene() builds a type directly. The
 * cross-fade tests count frames at 60 a second and use a probe layer to see whether taps get
 * through. The contact test stacks recording layers on the play scene and compares their counters.
 */
#include "FrameworkFixture.h"

#include "app/SplashScene.h"
#include "app/TitleScene.h"
#include "chapters/night_town/Cardboard2.h"
#include "engine/core/TransitionFade.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "minigames/DrawObjGame.h"
#include "minigames/YadokariWalk.h"

namespace fwtest {
namespace {

using SceneSwitchTest = FrameworkTest;

TEST_F(SceneSwitchTest, CrossFadeRunsItsStepAtHalfwayAndSwallowsTapsUntilItEnds) {
    for (float t : {1.0f, 0.5f}) {
        SCOPED_TRACE(t);
        dropSingletons();
        SetUp();
        startPlay();
        ProbeLayer* probe = addProbe();
        int calls = 0;
        // The step holds a reference to calls, so the fade has to end within this pass of the
        // loop; the frames below see to that.
        SceneManager::getInstance()->fade([&] { ++calls; }, t);

        // For t = 1 the halfway point is frame 90 and the end frame 180; for t = 0.5 they are 45
        // and 90. The step runs on the frame after halfway, which is why the later wait is end -
        // half - 1.
        const int half = static_cast<int>(std::lround(1.5 * t * 60));
        const int end = static_cast<int>(std::lround(3.0 * t * 60));
        frames(half);
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        tap();
        EXPECT_EQ(probe->began, 0) << "the black layer takes the tap";
        frames(end - half - 1);
        tap();
        EXPECT_EQ(probe->began, 0) << "still up at 3 t";
        // Two frames past the end the layer is gone. The same tap now reaches the probe, and the
        // step has still run just once.
        frames(2);
        tap();
        EXPECT_EQ(probe->began, 1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SceneSwitchTest, CrossFadeHidesTheBarsOnlyWhenNobodyElseHasHiddenThem) {
    GameScene* game = startPlay();
    engine::Node* header = game->getChildByName(Constants::GameScene::HEADER);
    // A null step is allowed: the fade still runs, hides the bars and shows them again at its end.
    SceneManager::getInstance()->fade(nullptr);
    EXPECT_FALSE(header->isVisible());
    EXPECT_TRUE(GameManager::getInstance()->buttonsHidden);
    seconds(3.0);
    frames(2);
    EXPECT_TRUE(header->isVisible());
    EXPECT_FALSE(GameManager::getInstance()->buttonsHidden);

    // The bars are already hidden when this fade starts, so the fade must not show them at its
    // end. 3.5 s is well past the 3 s it took above.
    GameManager::getInstance()->hiddenButtons();
    SceneManager::getInstance()->fade(nullptr);
    seconds(3.5);
    EXPECT_FALSE(header->isVisible()) << "the flag's owner shows them again";
}

TEST_F(SceneSwitchTest, SceneWithFadeLastsByTypeAndReportsTheNewTypeAtOnce) {
    struct Case {
        SceneManager::SceneType type;
        float duration;
    };
    for (const Case& c : {Case{SceneManager::SPLASH, 0.2f}, Case{SceneManager::TITLE, 2.0f},
                          Case{SceneManager::GAME, 2.0f}, Case{SceneManager::CLEAR, 2.0f}}) {
        SCOPED_TRACE(c.type);
        dropSingletons();
        SetUp();
        start(SceneManager::TITLE);
        SceneManager::getInstance()->sceneWithFade(c.type);
        // The type changes within the call, before a frame has run; the transition becomes the
        // running scene only on the next frame.
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), c.type);
        frames(1);
        auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), c.duration);
        EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), c.type);
        // During the transition the director's running scene is the fade, while SceneManager
        // already reports the scene being faded in.
        EXPECT_EQ(fade->getInScene(), SceneManager::getInstance()->getRunningScene());
    }

    // Explicit length and colour replace the defaults for the type. The check comes about 0.3 s
    // in, so a fade of 2 s is still running.
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, 2.0f, engine::Color3B::BLACK);
    frames(1);
    // The previous transition is cut short by the new one or has ended: look at the newest.
    seconds(0.3);
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::BLACK);
}

TEST_F(SceneSwitchTest, EachTypeGetsItsMainLayerInAPhysicsScene) {
    engine::Scene* splash = SceneManager::getInstance()->scene(SceneManager::SPLASH);
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash->getPhysicsWorld(), nullptr);
    EXPECT_NE(dynamic_cast<SplashScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    SceneManager::getInstance()->scene(SceneManager::GAME);
    EXPECT_NE(dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    EXPECT_TRUE(DataHooks::getInstance().isPlaySceneRunning());
    SceneManager::getInstance()->scene(SceneManager::TITLE);
    EXPECT_FALSE(DataHooks::getInstance().isPlaySceneRunning());

    // An unknown type gives null and a log line, and leaves the title from the call before as the
    // current type.
    EXPECT_EQ(SceneManager::getInstance()->scene(9), nullptr);
    EXPECT_TRUE(engine::Log::contains("no main layer for scene type 9"));
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);

    // Acts on the world of the running scene, here still the title's.
    SceneManager::getInstance()->setGravity(engine::Vec2(0, -500), 2.0f);
    engine::PhysicsWorld* world = SceneManager::getInstance()->getRunningScene()->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), engine::Vec2(0, -500));
    EXPECT_FLOAT_EQ(world->getSpeed(), 2.0f);
}

// Receivers that record what reached them.
template <typename Base>
class Recording : public Base {
public:
    // Returns an autoreleased layer, or deletes it and returns null when init() fails. It makes a
    // plain Recording, so a subclass needs a create() of its own.
    static Recording* create() {
        auto* layer = new Recording();
        if (layer->init()) {
            layer->autoreleaseRef();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    // Answers false on purpose, so that the test can tell the receiver's answer from
    // SceneManager's, which stays true.
    bool onContactBegin(engine::PhysicsContact&) override {
        ++begun;
        return false;
    }
    int begun = 0;
    // Raised only by the subclasses below; Recording itself does not handle the end of a contact.
    int separated = 0;
};

// Adds the count of ended contacts. Its create() hides the inherited one, which would build a
// Recording<YadokariWalk> without that override.
class RecordingWalk : public Recording<YadokariWalk> {
public:
    static RecordingWalk* create() {
        auto* layer = new RecordingWalk();
        layer->init();
        layer->autoreleaseRef();
        return layer;
    }
    void onContactSeparate(engine::PhysicsContact&) override { ++separated; }
};

class RecordingCardboard : public Recording<Cardboard2> {
public:
    static RecordingCardboard* create() {
        auto* layer = new RecordingCardboard();
        layer->init();
        layer->autoreleaseRef();
        return layer;
    }
    void onContactSeparate(engine::PhysicsContact&) override { ++separated; }
};

TEST_F(SceneSwitchTest, ContactsReachTheTopReceiverOnly) {
    // The contact has no shapes, since only its routing is tested; the same object serves for
    // begin and separate.
    engine::PhysicsContact contact(nullptr, nullptr, engine::PhysicsContact::EventCode::BEGIN, {});
    auto* scenes = SceneManager::getInstance();
    EXPECT_TRUE(scenes->onContactBegin(contact)) << "no play scene: ignored, still true";

    GameScene* game = startPlay();
    EXPECT_TRUE(scenes->onContactBegin(contact)) << "empty stack";

    auto* cardboard = RecordingCardboard::create();
    // The layer added last is on top, so the walk covers the cardboard and the cardboard's
    // counters must stay at 0.
    game->addObjectLayer(cardboard);
    auto* walk = RecordingWalk::create();
    game->addObjectLayer(walk);
    EXPECT_TRUE(scenes->onContactBegin(contact)) << "begin answers true whatever the receiver says";
    scenes->onContactSeparate(contact);
    EXPECT_EQ(walk->begun, 1);
    EXPECT_EQ(walk->separated, 1);
    EXPECT_EQ(cardboard->begun, 0);
    EXPECT_EQ(cardboard->separated, 0);

    // With this layer on top the begin stops here. The separate does not fall through to the walk
    // below, whose count stays at 1.
    auto* draw = Recording<DrawObjGame>::create();
    game->addObjectLayer(draw);
    scenes->onContactBegin(contact);
    scenes->onContactSeparate(contact);
    EXPECT_EQ(draw->begun, 1);
    EXPECT_EQ(walk->begun, 1) << "a DrawObjGame on top takes the begin and gets no separate";
    EXPECT_EQ(walk->separated, 1);

    // Takes off the DrawObjGame and then the walk, which leaves the cardboard on top. From here on
    // only the cardboard's counters are read, as the test holds no reference to the removed
    // layers.
    game->removeObjectLayer();
    game->removeObjectLayer();
    scenes->onContactBegin(contact);
    scenes->onContactSeparate(contact);
    EXPECT_EQ(cardboard->begun, 1);
    EXPECT_EQ(cardboard->separated, 1);
}

}  // namespace
}  // namespace fwtest
