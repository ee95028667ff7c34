/*
 * Runs the play screen as a stack of object layers in which the top one receives the touches and a
 * room lies at the bottom. Start-up takes the widgets out of the scene file, then either offers
 * the tutorial or builds the room and panoramas that match the story progress, or a chosen
 * mini-game. Each push or pop must keep four things in step: which layer is visible, which arrows
 * show, which evening panorama shows and the ad panel. Timed steps run as actions on the scene, so
 * openings, music and banners follow a fixed order after init. Time and touch counts are handed to
 * DataManager on each pop and at destruction.
 */
#include "framework/GameScene.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Beach17_20_FrontScroll.h"
#include "chapters/beach/Opening5.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"
#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"
#include "chapters/hotel_day/Opening3.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/KarsunNight1_4_BackScroll.h"
#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"
#include "chapters/night_town/Opening1.h"
#include "chapters/night_town/TutorialRoom.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/CsvManager.h"
#include "data/DataManager.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/PlayTouchLayer.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "framework/UnfinishedSteps.h"
#include "minigames/DrawObjGame.h"
#include "minigames/EffectorGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"
#include "ui/BonusListLayer.h"
#include "ui/HowToMoveRoom.h"
#include "ui/ItemListLayer.h"

// 0 means ordinary story play; 1 to 4 pick a game in createMiniGame. Being static it outlives a
// scene change, and init reads it, so it must be set before the scene is created.
int GameScene::miniGame = 0;

namespace {

constexpr int TUTORIAL_OFFER_SENTENCE = 34;
constexpr const char* TUTORIAL_PICTURES = "Tutorial.plist";
constexpr float SWITCH_VOLUME = 0.5f;
// In afterStart the opening or the unfinished steps come at START_STEP, well before the bars,
// music and banners at ADS_STEP.
constexpr float START_STEP = 0.1f;
constexpr float ADS_STEP = 2.0f;
constexpr float OFFER_STEP = 1.0f;
constexpr float REWARD_POLL = 0.5f;
constexpr const char* REWARD_KEY = "GameScene::rewardUpdate";

bool complete(int condition) { return ProgressManager::isComplete(condition); }
bool used(int item) { return ProgressManager::isUsed(item); }

template <typename T>
bool is(ObjectLayer* layer) {
    // A null layer gives false, so callers can test without a check of their own. A class derived
    // from T also counts as T.
    return dynamic_cast<T*>(layer) != nullptr;
}

// The rooms that lie at the bottom of a stack.
bool isBottomRoom(ObjectLayer* layer) {
    return is<KarsunNight1_4>(layer) || is<HotelNight5_8>(layer) || is<HotelDaytime9_12>(layer) ||
           is<KarsunDaytime13_16>(layer) || is<Beach17_20>(layer) || is<KarsunEvening21_24>(layer);
}

bool isRoom(ObjectLayer* layer) {
    // The two evening places added here have side arrows like any room but are not bottom rooms,
    // so they keep the back button as well.
    return isBottomRoom(layer) || is<HotelEvening25_28>(layer) || is<BeachEvening_29_33>(layer);
}

// Rooms and openings that the story pushes without the switch sound.
bool isSilentBeforeClear(ObjectLayer* layer) {
    return is<KarsunNight1_4>(layer) || is<HotelNight5_8>(layer) || is<KarsunDaytime13_16>(layer) ||
           is<Beach17_20>(layer) || is<KarsunEvening21_24>(layer) || is<HotelEvening25_28>(layer) ||
           is<BeachEvening_29_33>(layer) || is<Opening1>(layer) || is<Opening2>(layer) || is<Opening3>(layer) ||
           is<Opening4>(layer);
}

ObjectLayer* createMiniGame(int choice) {
    switch (choice) {
        case 1: return TowerOfHanoi::create();
        case 2: return YadokariWalk::create();
        case 3: return DrawObjGame::create();
        case 4: return EffectorGame::create();
        // Any other number, 0 included, gives null, which pushMiniGame logs.
        default: return nullptr;
    }
}

template <typename T>
void setShown(T* node, bool visible) {
    // Null is accepted because only the panoramas of the current chapter are built.
    if (node) node->setVisible(visible);
}

}  // namespace

GameScene* GameScene::create() { return engine::finishCreate(new GameScene()); }

GameScene::~GameScene() {
    // The next scene may already be running: save, and let the stack go without popping through
    // each layer's reload and close.
    save();
    objectLayers.clear();
}

bool GameScene::init() {
    if (!Vesk::Scene::init()) return false;

    // Set at each start, before any room is built, so that the rooms find this condition and these
    // two items already recorded.
    ProgressManager::getInstance()->complateCondition(ConditionIds::SHELL_ON_SAND);
    for (int id : {ItemIds::FORK_HANDLE, ItemIds::EVENING_FISHING_ROD_TIP}) {
        Item* item = ItemManager::getInstance()->getItem(id);
        item->obtainItem();
        item->use();
    }
    UnfinishedSteps::finishRecords();
    touchCount = DataManager::getInstance()->getTouchCount();
    time = static_cast<float>(DataManager::getInstance()->getTime());

    engine::Node* root = engine::SceneReader::createNodeWithFile(Constants::GameScene::NAME);
    if (!root) {
        engine::log("GameScene::init: the play scene cannot start without %s", Constants::GameScene::NAME);
        return false;
    }
    // The scene file describes the play scene's own children: they move into the scene, in file
    // order and at their z, so that "header", "layer" and the rest are found directly on it.
    setName(root->getName());
    // A copy of the list is walked, because detaching a child changes the root's own list.
    engine::Vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        // The extra reference keeps the child alive between leaving the root and joining the
        // scene. It is dropped once addChild holds the child.
        child->retainRef();
        // False leaves the child's actions and scheduled callbacks in place during the move.
        child->removeFromParentAndCleanup(false);
        addChild(child, child->getLocalZOrder());
        child->releaseRef();
    }
    // Has to follow the move, since the nodes are searched for on the scene itself. Everything
    // below relies on these pointers being set.
    if (!lookUpNodes(this)) return false;

    itemListLayer = ItemListLayer::create();
    bonusListLayer = BonusListLayer::create();
    if (!itemListLayer || !bonusListLayer) {
        engine::log("GameScene::init: the inventory bar or the bonus counter cannot be built");
        return false;
    }
    // As children of the header, both move and hide together with it.
    header->addChild(itemListLayer);
    header->addChild(bonusListLayer);
    footer->setVisible(false);
    header->setVisible(false);

    setupButtons();
    setTouchEvent();
    schedule([this](float seconds) { rewardUpdate(seconds); }, REWARD_POLL, REWARD_KEY);
    CsvManager::getInstance()->saveAll();

    // Until the tutorial question is answered no room is pushed and afterStart does not run. The
    // stack is empty then, and the touch handlers return early for that case.
    if (!complete(ConditionIds::TUTORIAL_DONE)) {
        showFrameLayer();
    } else {
        auto* manager = GameManager::getInstance();
        if (miniGame != 0) {
            // Here the flag serves to mute the switch sound in addObjectLayer. pushMiniGame clears
            // it after the push.
            manager->buttonsHidden = true;
            runAction(engine::Sequence::create(engine::DelayTime::create(START_STEP),
                                               engine::CallFunc::create([this] { pushMiniGame(); })));
        } else {
            manager->buttonsHidden = true;
            setupDefaultRoom();
            manager->buttonsHidden = false;
            // Comes after setupDefaultRoom because it works on the panoramas created there.
            load();
        }
        afterStart();
    }

    CsvManager::getInstance()->saveAll();
    return true;
}

bool GameScene::lookUpNodes(engine::Node* root) {
    const std::string file = Constants::GameScene::NAME;
    using engine::SceneReader;
    footer = SceneReader::findNode(root, Constants::GameScene::FOOTER, file);
    header = SceneReader::findNode(root, Constants::GameScene::HEADER, file);
    layer = SceneReader::findNode(root, Constants::GameScene::LAYER, file);
    // Found by tag and not by name: the first direct child with tag 0 is taken, so no other child
    // of the scene file may carry that tag ahead of it.
    touchBlockWidget = dynamic_cast<engine::ui::Widget*>(root->getChildByTag(0));
    if (!touchBlockWidget) engine::log("%s: no widget with tag 0", file.c_str());
    white = SceneReader::findNode<engine::ui::ImageView>(root, "white", file);
    leftButton = SceneReader::findNode<engine::ui::Button>(root, "footer/left", file);
    rightButton = SceneReader::findNode<engine::ui::Button>(root, "footer/right", file);
    backButton = SceneReader::findNode<engine::ui::Button>(root, "footer/back", file);
    layerTouchBlock = SceneReader::findNode(root, "layerTouchBlock", file);
    itemViewLayer = SceneReader::findNode(root, "itemViewLayer", file);
    backGround = SceneReader::findNode<engine::ui::ImageView>(root, "backGround", file);
    // The result is tested only after every lookup has been made. One absent node is enough to
    // make init fail.
    return footer && header && layer && touchBlockWidget && white && leftButton && rightButton && backButton &&
           layerTouchBlock && itemViewLayer && backGround;
}

void GameScene::pushMiniGame() {
    ObjectLayer* game = createMiniGame(miniGame);
    if (game) {
        addObjectLayer(game);
    } else {
        engine::log("GameScene: mini-game %d cannot be built", miniGame);
    }
    // Cleared even when the game could not be built. Left true, it would mute later pushes and
    // turn GameManager's timed hide into a no-op.
    GameManager::getInstance()->buttonsHidden = false;
}

void GameScene::afterStart() {
    runAction(engine::Sequence::create(engine::DelayTime::create(START_STEP), engine::CallFunc::create([this] {
                                           // Either an opening is pushed over the room or the
                                           // unfinished steps are resumed, never both in one
                                           // start.
                                           if (ObjectLayer* opening = getOpening()) {
                                               addObjectLayer(opening);
                                               hiddenButtons();
                                           } else {
                                               UnfinishedSteps::resume(*this);
                                           }
                                       })));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(ADS_STEP), engine::CallFunc::create([this] {
            setVisibleAds();
            auto* memo = MemoManager::getInstance();
            // The order of the cases matters. After the story is cleared, the movement guide is
            // shown once its condition is found incomplete, and that start brings music but no
            // banners. Before the first opening has been seen the memo pad is switched off.
            // Otherwise music, banners and memo pad wait until no opening is due and no step is
            // pending, and the memo pad stays off in a mini-game.
            if (!complete(ConditionIds::HOW_TO_MOVE_SHOWN) && complete(ConditionIds::STORY_CLEARED) && miniGame == 0) {
                SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
                if (HowToMoveRoom* overlay = HowToMoveRoom::create()) addChild(overlay);
            } else if (!complete(ConditionIds::NIGHT_TOWN_OPENING_SEEN)) {
                memo->memoEnabled = false;
            } else if (!getFlg()) {
                SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
                NativeLauncher::showFooterBanner();
                NativeLauncher::showHeaderBanner();
                memo->memoEnabled = miniGame == 0;
            }
        })));
}

ObjectLayer* GameScene::getCurrentObjectLayer() const {
    return objectLayers.empty() ? nullptr : objectLayers.back();
}

// Builds a new layer on each call, so use getFlg when only the answer is needed. An opening is due
// when its chapter's milestone is met but its own condition is not: with HANDSET used and
// DAY_TOWN_OPENING_SEEN incomplete, and the earlier openings seen, the result is Opening4.
ObjectLayer* GameScene::getOpening() {
    if (!complete(ConditionIds::NIGHT_TOWN_OPENING_SEEN)) return Opening1::create();
    if (used(ItemIds::WING_PEN_INK) && !complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN)) return Opening2::create();
    if (complete(ConditionIds::DRAWER_CLOCK_SOLVED) && !complete(ConditionIds::HOTEL_DAY_OPENING_SEEN))
        return Opening3::create();
    if (used(ItemIds::HANDSET) && !complete(ConditionIds::DAY_TOWN_OPENING_SEEN)) return Opening4::create();
    if (used(ItemIds::NIPPER) && !complete(ConditionIds::BEACH_OPENING_SEEN)) return Opening5::create();
    return nullptr;
}

bool GameScene::getFlg() {
    // True while a step is pending or an opening is due. The tests repeat those of getOpening
    // without creating a layer, so a change to one method must be made in the other too.
    return UnfinishedSteps::pending() || !complete(ConditionIds::NIGHT_TOWN_OPENING_SEEN) ||
           (used(ItemIds::WING_PEN_INK) && !complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN)) ||
           (complete(ConditionIds::DRAWER_CLOCK_SOLVED) && !complete(ConditionIds::HOTEL_DAY_OPENING_SEEN)) ||
           (used(ItemIds::HANDSET) && !complete(ConditionIds::DAY_TOWN_OPENING_SEEN)) ||
           (used(ItemIds::NIPPER) && !complete(ConditionIds::BEACH_OPENING_SEEN));
}

void GameScene::setupDefaultRoom() {
    auto addBack = [this](BaseLayer* scroll) {
        if (scroll) backGround->addChild(scroll);
    };
    auto addFront = [this](BaseLayer* scroll, int z) {
        if (scroll) layer->addChild(scroll, z);
    };
    // Tested from the latest chapter back, since earlier milestones stay met. If WING_PEN_INK came
    // first, every later chapter would open in HotelNight5_8. The branch taken also decides which
    // panorama pointers are set, and load and startScroll tell the chapter by them.
    if (complete(ConditionIds::STORY_CLEARED)) {
        backGround->loadTexture("sky_evening.png");
        // The room is pushed before the evening panoramas exist, so showEveningLayers runs with
        // null pointers here.
        addObjectLayer(KarsunEvening21_24::create());
        hotelEveningBack = HotelEvening25_28_BackScroll::create();
        addBack(hotelEveningBack);
        setShown(hotelEveningBack, false);
        beachEveningFront = BeachEvening29_33_FrontScroll::create();
        // Object layers are pushed at z 0, so z 100 keeps this panorama in front of a beach room
        // that is pushed later. The other front panoramas share z 0 and lie above only the room
        // added before them.
        addFront(beachEveningFront, 100);
        setShown(beachEveningFront, false);
        karsunEveningBack = KarsunEvening21_24_BackScroll::create();
        addBack(karsunEveningBack);
        karsunEveningFront = KarsunEvening21_24_FrontScroll::create();
        addFront(karsunEveningFront, 0);
    } else if (used(ItemIds::NIPPER)) {
        backGround->loadTexture("sky_morning.png");
        addObjectLayer(Beach17_20::create());
        beachFront = Beach17_20_FrontScroll::create();
        addFront(beachFront, 0);
    } else if (used(ItemIds::HANDSET)) {
        backGround->loadTexture("sky_morning.png");
        addObjectLayer(KarsunDaytime13_16::create());
        karsunDaytimeBack = KarsunDaytime13_16_BackScroll::create();
        addBack(karsunDaytimeBack);
        karsunDaytimeFront = KarsunDaytime13_16_FrontScroll::create();
        addFront(karsunDaytimeFront, 0);
    } else if (complete(ConditionIds::DRAWER_CLOCK_SOLVED)) {
        backGround->loadTexture("sky_morning.png");
        addObjectLayer(HotelDaytime9_12::create());
        hotelDaytimeBack = HotelDaytime9_12_BackScroll::create();
        addBack(hotelDaytimeBack);
    } else if (used(ItemIds::WING_PEN_INK)) {
        backGround->loadTexture("sky_night.png");
        addObjectLayer(HotelNight5_8::create());
        hotelNightBack = HotelNight5_8_BackScroll::create();
        addBack(hotelNightBack);
    } else {
        backGround->loadTexture("sky_night.png");
        addObjectLayer(KarsunNight1_4::create());
        karsunNightBack = KarsunNight1_4_BackScroll::create();
        addBack(karsunNightBack);
        karsunNightFront = KarsunNight1_4_FrontScroll::create();
        addFront(karsunNightFront, 0);
    }
    // Lets a colour change on the container reach the room and the front panoramas.
    layer->setCascadeColorEnabled(true);
}

void GameScene::setupTutorial() {
    engine::TextureCache::getInstance().addImage(TUTORIAL_PICTURES);
    // Wipes progress, so it must precede the room, which is built from it, and the item added
    // below.
    ProgressManager::getInstance()->resetAllData();
    TutorialRoom* room = TutorialRoom::create();
    addObjectLayer(room);
    if (room) room->setCascadeColorEnabled(true);
    layer->setCascadeColorEnabled(true);
    itemListLayer->addItem(ItemIds::DRIVER_SCREW, false);
    // Overrides the arrows that addObjectLayer has just set for the room, so the tutorial starts
    // without either.
    leftButton->setVisible(false);
    rightButton->setVisible(false);
    itemListLayer->menu->setVisible(false);
    // Needed because init hid both bars and the tutorial path does not run afterStart.
    showButtons();
}

void GameScene::showFrameLayer() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(OFFER_STEP), engine::CallFunc::create([this] {
            std::string text = SentenceManager::getInstance()->getSentence(TUTORIAL_OFFER_SENTENCE);
            FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, text, FrameLayer::fileName::HINT);
            if (!dialog) return;
            addChild(dialog);
            engine::ui::Button* yes = dialog->getYesButton();
            engine::ui::Button* no = dialog->getNoButton();
            engine::ui::Button* closeButton = dialog->getCloseButton();
            // One answer only: whichever button is tapped, none of the three takes another.
            auto answered = [yes, no, closeButton] {
                for (engine::ui::Button* button : {yes, no, closeButton}) button->setTouchEnabled(false);
            };
            // The buttons belong to the dialog: they hold it only from the tap on, not in their binding.
            setWidgetEvent(yes, [this, dialog, answered] {
                answered();
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
                // From the tap on, this reference keeps the dialog alive until the fade's callback
                // has closed it.
                engine::RefPtr<FrameLayer> keep(dialog);
                SceneManager::getInstance()->fade([this, keep] {
                    setupTutorial();
                    keep->close();
                });
            });
            // The scene has nothing else to tap while the offer shows: closing it is declining it.
            auto decline = [answered] {
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
                // Completed before the scene is replaced, so that the new scene's init goes to the
                // room instead of making the offer again.
                ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
                SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
                answered();
            };
            setWidgetEvent(no, decline);
            setWidgetEvent(closeButton, decline);
        })));
}

void GameScene::addObjectLayer(ObjectLayer* objectLayer) {
    // Callers may pass the result of create() unchecked: a failed layer is logged and the stack
    // stays as it was.
    if (!objectLayer) {
        engine::log("GameScene::addObjectLayer: no layer to push");
        return;
    }
    layer->addChild(objectLayer, 0);
    objectLayer->setCascadeColorEnabled(true);
    objectLayers.pushBack(objectLayer);
    AdManager::getInstance()->showPanelView();
    // The sound is left out while the flag is set, and for the listed story layers until the story
    // is cleared.
    bool silent = GameManager::getInstance()->buttonsHidden ||
                  (!complete(ConditionIds::STORY_CLEARED) && isSilentBeforeClear(objectLayer));
    if (!silent) SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_VOLUME);
    setBtnVisble(objectLayer);
    size_t depth = objectLayers.size();
    // Hiding the one layer directly below is enough, because those further down were hidden when
    // they were covered themselves.
    if (depth > 1) objectLayers.at(depth - 2)->setVisible(false);
    showEveningLayers(static_cast<int>(depth));
}

// Which evening panorama shows for a stack of the given depth.
void GameScene::showEveningLayers(int depth) {
    auto at = [this](int index) -> ObjectLayer* {
        // An index past the end gives null, which the type tests below turn into false.
        return index < static_cast<int>(objectLayers.size()) ? objectLayers.at(static_cast<size_t>(index)) : nullptr;
    };
    // The beach room counts only as the fourth layer and HotelEvening25_28 only as the third, in
    // both cases on top. A close-up pushed over the hotel makes the depth 4 with a different top,
    // so the last branch applies.
    if (depth == 4 && is<BeachEvening_29_33>(at(3))) {
        setShown(beachEveningFront, true);
        if (beachEveningFront) setShown(beachEveningFront->cameraman30, false);
        setShown(karsunEveningBack, false);
    } else if (depth == 3 && is<HotelEvening25_28>(at(2))) {
        setShown(hotelEveningBack, true);
        setShown(karsunEveningBack, false);
    } else if (hotelEveningBack) {
        setShown(hotelEveningBack, false);
        setShown(beachEveningFront, false);
        setShown(karsunEveningBack, true);
    }
}

void GameScene::removeObjectLayer() {
    size_t depth = objectLayers.size();
    // The bottom layer is never popped, so once a room has been pushed the stack does not become
    // empty this way.
    if (depth <= 1) return;
    save();
    AdManager::getInstance()->hideNativeMovie();
    ObjectLayer* below = objectLayers.at(depth - 2);
    // The layer below is shown and reloaded before the top starts to close, so it is ready
    // underneath if closing takes time.
    below->setVisible(true);
    below->loadLayer();
    load();
    // The callback may run later, so both the layer and the scene are held until then. Until it
    // runs, the closing layer is still the top of the stack.
    engine::RefPtr<ObjectLayer> top(objectLayers.back());
    engine::RefPtr<GameScene> self(this);
    top->close([self, top] {
        top->removeFromParent();
        // Erased by identity instead of popping the last entry, because the stack may have changed
        // before the callback runs.
        self->objectLayers.eraseObject(top.get());
        AdManager::getInstance()->showPanelView();
        if (ObjectLayer* current = self->getCurrentObjectLayer()) self->setBtnVisble(current);
    });
}

void GameScene::removeObjectLayer(int n) {
    // Passes that find just the bottom layer do nothing, and an n of 0 or less removes nothing.
    for (int i = 0; i < n; ++i) removeObjectLayer();
}

void GameScene::removeObjectLayerIfTop(ObjectLayer* objectLayer) {
    // For callers that act after a delay: if their layer has been covered or is gone by then, no
    // other layer is popped in its place.
    if (objectLayer && getCurrentObjectLayer() == objectLayer) removeObjectLayer();
}

void GameScene::load() {
    if (karsunNightBack) karsunNightBack->load();
    if (karsunNightFront) karsunNightFront->load();
    if (hotelNightBack) hotelNightBack->load();
    if (hotelDaytimeBack) hotelDaytimeBack->load();
    if (karsunDaytimeFront) {
        karsunDaytimeFront->load();
        if (karsunDaytimeBack) karsunDaytimeBack->load();
    }
    if (beachFront) beachFront->load();
    if (karsunEveningBack) {
        // The layer about to be popped still counts here.
        size_t depth = objectLayers.size();
        // The depths are one higher than in showEveningLayers. With a close-up above the beach
        // room the depth is 5 and index 3 is the beach, which will be on top once the close-up is
        // gone. At the start the depth is 1, so the last branch shows the town.
        if (depth == 5 && is<BeachEvening_29_33>(objectLayers.at(3))) {
            setShown(beachEveningFront, true);
            setShown(karsunEveningBack, false);
        } else if (depth == 4 && is<HotelEvening25_28>(objectLayers.at(2))) {
            setShown(hotelEveningBack, true);
            setShown(karsunEveningBack, false);
        } else {
            setShown(hotelEveningBack, false);
            setShown(karsunEveningBack, true);
            setShown(beachEveningFront, false);
        }
        karsunEveningBack->load();
        if (karsunEveningFront) karsunEveningFront->load();
        if (hotelEveningBack) hotelEveningBack->load();
        if (beachEveningFront) beachEveningFront->load();
    }
}

void GameScene::startScroll() {
    if (!complete(ConditionIds::TUTORIAL_DONE)) return;
    // The chapter is recognised by which panoramas exist. In the evening chapter several exist at
    // once, so there the visible one is scrolled.
    if (karsunNightBack || karsunNightFront) {
        if (karsunNightBack) karsunNightBack->scroll();
        if (karsunNightFront) karsunNightFront->scroll();
    } else if (hotelNightBack) {
        hotelNightBack->scroll();
    } else if (hotelDaytimeBack) {
        hotelDaytimeBack->scroll();
    } else if (karsunDaytimeBack || karsunDaytimeFront) {
        if (karsunDaytimeBack) karsunDaytimeBack->scroll();
        if (karsunDaytimeFront) karsunDaytimeFront->scroll();
    } else if (beachFront) {
        beachFront->scroll();
    } else if (karsunEveningBack && karsunEveningBack->isVisible()) {
        karsunEveningBack->scroll();
        if (karsunEveningFront) karsunEveningFront->scroll();
    } else if (hotelEveningBack && hotelEveningBack->isVisible()) {
        hotelEveningBack->scroll();
    } else if (beachEveningFront && beachEveningFront->isVisible()) {
        beachEveningFront->scroll();
    }
}

void GameScene::setupButtons() {
    float band = NativeLauncher::getFrameOutHeight();
    // Full size needs at least 1136 units between the two bands. With 852 left the buttons shrink
    // to 852 / 1136 = 0.75, and they never grow beyond 1.
    float scale = (FrameworkCommon::DESIGN_HEIGHT - 2.0f * band) / 1136.0f;
    if (scale >= 1.0f) scale = 1.0f;
    backButton->setScale(scale);
    leftButton->setScale(scale);
    rightButton->setScaleX(scale);
    // The negative factor mirrors the right arrow vertically. Keep the sign if the scale changes.
    rightButton->setScaleY(-scale);
    adjusumentBarSize();

    setWidgetEvent(backButton, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_VOLUME);
        // With OverThere21 in the middle of three layers and CYCLIST_FELL complete, back asks for
        // two pops, down to the bottom room instead of stopping at OverThere21.
        if (complete(ConditionIds::CYCLIST_FELL) && objectLayers.size() == 3 && is<OverThere21>(objectLayers.at(1))) {
            removeObjectLayer(2);
        } else {
            removeObjectLayer();
        }
    });
    setWidgetEvent(leftButton, [this] {
        ObjectLayer* top = getCurrentObjectLayer();
        if (!top) return;
        // Set before the turn, so that anything started by switchThePoint already reads the new
        // direction.
        scrollDirection = LEFT;
        top->switchThePoint(3);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_VOLUME);
        // During the tutorial a tapped arrow hides and only the opposite one is left, which limits
        // the player to two directions. Afterwards both stay visible.
        leftButton->setVisible(complete(ConditionIds::TUTORIAL_DONE));
        rightButton->setVisible(true);
    });
    setWidgetEvent(rightButton, [this] {
        ObjectLayer* top = getCurrentObjectLayer();
        if (!top) return;
        scrollDirection = RIGHT;
        top->switchThePoint(1);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_VOLUME);
        leftButton->setVisible(true);
        rightButton->setVisible(complete(ConditionIds::TUTORIAL_DONE));
    });
}

void GameScene::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "GameScene");
}

void GameScene::adjusumentBarSize() {
    float band = NativeLauncher::getFrameOutHeight();
    float footerY = band - 100.0f;
    float headerY = 1485.0f - band;
    // For whole-number bands below 80 on a phone the band cancels out: the footer ends at -55 and
    // the header at 1440. With a band of 60, k is -15, giving -40 - 15 = -55 and 1425 + 15 = 1440.
    // A band of 80 skips this step and gives -20 and 1405.
    if (!NativeLauncher::isTablet() && band < 80.0f) {
        // Phones with a thin band keep the bars a little further in.
        int k = static_cast<int>(80.0f - band - 35.0f);
        footerY += static_cast<float>(k);
        headerY -= static_cast<float>(k);
    }
    footer->setPositionY(footerY);
    header->setPositionY(headerY);
}

void GameScene::setBtnVisble(ObjectLayer* objectLayer) {
    if (!objectLayer) return;
    if (!complete(ConditionIds::TUTORIAL_DONE)) {
        // In the tutorial room the left arrow shows at direction 1, and the right one at direction
        // 0 once the sentence count has reached 2. Any other tutorial layer has only the back
        // button.
        bool tutorialRoom = is<TutorialRoom>(objectLayer);
        int direction = objectLayer->getCurrentDirection();
        setBtnVisble(tutorialRoom && direction == 1, tutorialRoom && direction == 0 && TutorialSentence::count >= 2,
                     !tutorialRoom);
        return;
    }
    // A bottom room gets both arrows and no back button, HotelEvening25_28 gets all three, and a
    // layer that is no room gets the back button alone.
    bool room = isRoom(objectLayer);
    setBtnVisble(room, room, !isBottomRoom(objectLayer));
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton->setVisible(left);
    rightButton->setVisible(right);
    backButton->setVisible(back);
}

// Leaves GameManager's buttonsHidden untouched. Go through GameManager::hiddenButtons when the
// flag has to follow.
void GameScene::hiddenButtons() {
    footer->setVisible(false);
    header->setVisible(false);
}

void GameScene::showButtons() {
    header->setVisible(true);
    // The footer holds the arrows and the back button, which stay out of reach for the whole of a
    // mini-game.
    footer->setVisible(miniGame == 0);
}

void GameScene::setVisibleAds() {
    // While an opening is due or a step is pending the bars are left as they are, so this cannot
    // bring them up over an opening.
    if (getFlg()) return;
    bool opened = complete(ConditionIds::NIGHT_TOWN_OPENING_SEEN);
    footer->setVisible(opened && miniGame == 0);
    header->setVisible(opened);
}

void GameScene::setTouchBlockEnabled(bool flag) {
    // The two widgets are switched in opposite ways: true makes the back button work and turns the
    // blocking widget off, false does the reverse.
    backButton->setTouchEnabled(flag);
    touchBlockWidget->setTouchEnabled(!flag);
}

void GameScene::setTouchEvent() {
    PlayTouchLayer* touchLayer = PlayTouchLayer::create();
    if (!touchLayer) return;
    touchLayer->setScene(this);
    touchLayer->setGlobalZOrder(TOUCH_LAYER_Z);
    addChild(touchLayer);
}

void GameScene::touch(const engine::Vec2& point) {
    ObjectLayer* top = getCurrentObjectLayer();
    if (!top) return;
    auto* manager = GameManager::getInstance();
    // Written before the layer is called, so a drop test made inside its touch handler sees the
    // current point.
    manager->touchPoint = point;
    top->touch(point);
    touchStartPoint = point;
    // Touches made while the menu or the tutorial pages are open are not counted.
    if (!manager->isMenuLayer() && !manager->isTutorialLayer()) ++touchCount;
}

void GameScene::touchMoved(const engine::Vec2& point) {
    ObjectLayer* top = getCurrentObjectLayer();
    if (!top) return;
    GameManager::getInstance()->touchPoint = point;
    top->touchMoved(point);
    // The swipe must begin right of x 600 and travel more than 40 to the left. From 630 to 580 is
    // 50 and opens the memo pad; the same movement starting at 590 does not.
    bool leftwards = touchStartPoint.x - point.x > 40.0f && touchStartPoint.x > 600.0f;
    bool inBand = point.y < header->getPositionY() - 300.0f && point.y > backButton->getPositionY() + 50.0f;
    // A drag that began on an inventory slot is left out, so carrying an item does not open the
    // memo pad.
    if (leftwards && inBand && !itemListLayer->isSlotTouch) MemoManager::getInstance()->show();
}

void GameScene::touchEnded(const engine::Vec2& point) {
    ObjectLayer* top = getCurrentObjectLayer();
    if (!top) return;
    // The layer is told first here, unlike in touch: while it handles the end, GameManager still
    // holds the point of the last press or move.
    top->touchEnded(point);
    GameManager::getInstance()->touchPoint = point;
    // A start at x 0 can never pass the test for 600, so a new touch is needed before another
    // swipe counts.
    touchStartPoint = engine::Vec2(0, 0);
}

void GameScene::touchCancelled(const engine::Vec2& point) {
    GameManager::getInstance()->touchPoint = point;
    // Reset even when the stack is empty, since the top layer is looked up only afterwards.
    touchStartPoint = engine::Vec2(0, 0);
    if (ObjectLayer* top = getCurrentObjectLayer()) top->touchCanceled(point);
}

void GameScene::rewardUpdate(float) {
    if (!NativeLauncher::isFinishRewardedVideoAd()) return;
    // Cleared before the reward is given, so that the next poll half a second later does not give
    // it again.
    NativeLauncher::setRewardedVideoAdFlg(false);
    ProgressManager::getInstance()->provideIncentive();
}

void GameScene::save() {
    auto* data = DataManager::getInstance();
    // The cast drops the fraction: 12.9 seconds are stored as 12, while the running value in this
    // scene keeps it.
    data->saveTime(static_cast<int>(time));
    data->saveTouchCount(touchCount);
}
