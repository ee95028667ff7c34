/*
 * Builds the practice room, leads the player through its first steps and ends the tutorial in one
 * of two ways. Each redraw sets the corn, door and box from the stored progress, and also shows
 * the second coach mark once the player has come back from a close-up. The door and the skip
 * button share one ending flag, so whichever comes first wins; both record the tutorial as done,
 * fade a cover in on the main layer, replace the scene and set the step counter back to 0.
 */
#include "chapters/night_town/TutorialRoom.h"

#include "app/NativeLauncher.h"
#include "chapters/night_town/TutorialBox.h"
#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr int FIRST_MARK = 35;
constexpr int BACK_MARK = 36;
constexpr float EASE_RATE = 2.0f;
constexpr float SKIP_FONT_SIZE = 26.0f;

bool used(int item) { return ProgressManager::isUsed(item); }

Vesk::Scene* mainLayer() { return SceneManager::getInstance()->getMainLayer(); }

// A full-screen cover on the main layer, transparent at first.
BaseLayer* addCover(const engine::Color4B& color, bool large) {
    BaseLayer* cover = BaseLayer::create(color);
    if (!cover) return nullptr;
    cover->setOpacity(0);
    // The large cover is bigger than the 640 by 736 room and shifted left and down, so it also
    // reaches past the room's left and bottom edges.
    if (large) {
        cover->setContentSize(engine::Size(1000, 1800));
        cover->setPosition(engine::Vec2(-100, -300));
    }
    if (Vesk::Scene* main = mainLayer()) main->addChild(cover);
    return cover;
}
}  // namespace

TutorialRoom* TutorialRoom::create() { return engine::finishCreate(new TutorialRoom()); }

TutorialRoom::~TutorialRoom() {
    for (engine::ui::Widget* view : views) LayerDress::forgetTexture(view);
}

void TutorialRoom::update(float) {}

bool TutorialRoom::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right"}, true)) return false;
    // All three widgets sit on the front wall, views.at(0); if one is missing, the room is not
    // built.
    corn = findNode<engine::ui::Widget>(views.at(0), "corn", LAYER_NAME);
    open = findNode<engine::ui::Widget>(views.at(0), "open", LAYER_NAME);
    box = findNode<engine::ui::Widget>(views.at(0), "box", LAYER_NAME);
    if (!corn || !open || !box) return false;
    setupSkipButton();
    // A tutorial is always a new game, whoever builds the room.
    ProgressManager::getInstance()->resetAllData();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);

    TutorialRoom* self = this;
    setWidgetEvent(open, [self] { self->tapDoor(); });
    setWidgetEvent(corn, [self] {
        self->openedCloseUp = true;
        self->showNextLayer(TutorialCorn::create());
    });
    setWidgetEvent(box, [self] {
        self->openedCloseUp = true;
        self->showNextLayer(TutorialBox::create());
    });
    // This mark takes the step from 0 to 1. The right arrow is hidden along with it and comes back
    // only after the second mark, so the player first has to try something on this wall.
    runAction(engine::Sequence::create(engine::DelayTime::create(FIRST_MARK_DELAY), engine::CallFunc::create([] {
                                           TutorialSentence::present(FIRST_MARK);
                                           if (GameScene* game = FrameworkCommon::runningGameScene())
                                               game->rightButton->setVisible(false);
                                       })));
    // Must follow the reset above, because it reads the stored progress. The back mark cannot
    // appear here, as openedCloseUp is still false.
    loadLayer();
    show();
    return true;
}

void TutorialRoom::setupSkipButton() {
    engine::ui::Button* skip = engine::ui::Button::create("clear");
    if (!skip) return;
    skip->setScale9Enabled(true);
    skip->setContentSize(engine::Size(150, 100));
    skip->setTitleColor(engine::Color3B::BLACK);
    skip->setTitleFontSize(SKIP_FONT_SIZE);
    skip->setName("skip");
    LayerDress::placeSkipButton(skip, SKIP_BELOW_TOP);
    TutorialRoom* self = this;
    setWidgetEvent(skip, [self] { self->close(); });
    // A child of the main layer and not of a wall, so it does not depend on which wall is in view.
    if (Vesk::Scene* main = mainLayer()) main->addChild(skip, SKIP_Z);
}

void TutorialRoom::loadLayer() {
    bool driven = used(ItemIds::DRIVER);
    // At opacity 0 the corn is unseen but still takes taps; once the driver has been used it is
    // shown and no longer reacts, and the door starts to take taps instead.
    corn->setOpacity(driven ? 255 : 0);
    corn->setTouchEnabled(!driven);
    open->setTouchEnabled(driven);
    box->setVisible(!ProgressManager::isGot(ItemIds::DRIVER));
    // Presenting the mark raises the count to 2, so later redraws skip this block. A redraw
    // without a close-up before it leaves the step at 1.
    if (openedCloseUp && TutorialSentence::count == 1) {
        TutorialSentence::present(BACK_MARK);
        runAction(engine::Sequence::create(engine::DelayTime::create(ARROW_DELAY), engine::CallFunc::create([] {
                                               if (GameScene* game = FrameworkCommon::runningGameScene())
                                                   game->rightButton->setVisible(true);
                                           })));
    }
}

void TutorialRoom::tapDoor() {
    // The first tap only shows the door open; opacity 255 then marks it as open, and the next tap
    // leaves the room.
    if (open->getOpacity() == 0) {
        open->setOpacity(255);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
        return;
    }
    escape();
}

void TutorialRoom::escape() {
    // Also stops the skip button from starting a second scene change during the zoom, as close()
    // tests the same flag.
    if (ending) return;
    ending = true;
    ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
    // No duration is given here, so the block lasts until the matching end call after the scene
    // change has been requested.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();

    engine::ui::Widget* front = views.at(0);
    // Scaling works around the anchor, so this aims the zoom at a point 56% across and 52% up the
    // wall. The position is set with it, since moving the anchor alone would shift the picture.
    front->setAnchorPoint(engine::Vec2(0.56f, 0.52f));
    front->setPosition(engine::Vec2(318.09f, 715.22f));
    front->runAction(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE));

    BaseLayer* white = addCover(engine::Color4B(255, 255, 255, 255), false);
    SoundManager::getInstance()->stopMusic(ESCAPE_MUSIC_FADE);
    if (GameScene* game = FrameworkCommon::runningGameScene()) game->hiddenButtons();
    if (white) {
        // The white is full after 1 + 2 = 3 seconds, just as the 3-second zoom and the 3-second
        // music fade end; only then does the scene change start.
        white->runAction(engine::Sequence::create(
            engine::DelayTime::create(WHITE_WAIT), engine::FadeIn::create(WHITE_FADE), engine::CallFunc::create([] {
                SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, SCENE_FADE);
                GameManager::getInstance()->endIgnoringInteractionEvents();
            })));
    }
    TutorialSentence::count = 0;
}

void TutorialRoom::close() {
    if (ending) return;
    ending = true;
    // Four seconds match the 3-second fade plus the 1-second wait below, so this block runs out by
    // itself as the scene changes and needs no end call.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SKIP_BLOCK);
    ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
    BaseLayer* black = addCover(engine::Color4B(0, 0, 0, 255), true);
    SoundManager::getInstance()->stopMusic();
    if (black) {
        black->runAction(engine::Sequence::create(
            engine::EaseInOut::create(engine::FadeIn::create(BLACK_FADE), EASE_RATE),
            engine::DelayTime::create(BLACK_WAIT), engine::CallFunc::create([] {
                // Done only when the black is full, so the room is already covered when its
                // picture frames leave the cache.
                engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(PICTURES);
                SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
            })));
    }
    TutorialSentence::count = 0;
}
