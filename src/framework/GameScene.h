#pragma once
// The play scene's main layer. It owns the stack of object layers (the room, the tutorial room or
// a mini-game at the bottom; close-ups, locks and openings above), chooses the room and the
// opening from progress, places the header and footer bars, routes every raw touch to the top
// layer and counts it, and saves the play counters.
//
// Three ways to start: the tutorial offer while condition 2001 is incomplete (no layer), the
// mini-game chosen on the title (GameScene::miniGame), or the story room, on which a sequence the
// app ended inside plays again (UnfinishedSteps).

#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/ObjectLayer.h"
#include "framework/Scene.h"

class BaseLayer;
class BonusListLayer;
class ItemListLayer;
class KarsunNight1_4_BackScroll;
class KarsunNight1_4_FrontScroll;
class HotelNight5_8_BackScroll;
class HotelDaytime9_12_BackScroll;
class KarsunDaytime13_16_BackScroll;
class KarsunDaytime13_16_FrontScroll;
class Beach17_20_FrontScroll;
class KarsunEvening21_24_BackScroll;
class KarsunEvening21_24_FrontScroll;
class HotelEvening25_28_BackScroll;
class BeachEvening29_33_FrontScroll;

class GameScene : public Vesk::Scene {
public:
    // The mini-game chosen on the title for replay: 0 the story, 1 TowerOfHanoi, 2 YadokariWalk,
    // 3 DrawObjGame, 4 EffectorGame.
    static int miniGame;

    // Texts of the last arrow pressed, read by the scroll layers.
    static constexpr const char* LEFT = "Left";
    static constexpr const char* RIGHT = "Right";
    // Local z-orders of the scene's overlays.
    static constexpr int HINT_VIEW_Z = 120;
    static constexpr int MEMO_Z = 200;
    // The touch layer's global z-order: above the widgets, below the input blocks.
    static constexpr float TOUCH_LAYER_Z = 255.0f;

    static GameScene* create();
    bool init() override;

    // A copy of the stack, bottom first.
    engine::Vector<ObjectLayer*> getObjectLayers() const { return objectLayers; }
    // The top layer; null while the stack is empty (the tutorial offer, the first 0.1 s of a
    // mini-game replay).
    ObjectLayer* getCurrentObjectLayer() const;
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    // Push; null is ignored.
    void addObjectLayer(ObjectLayer* layer);
    // Pop the top; nothing with one layer or none.
    void removeObjectLayer();
    void removeObjectLayer(int n);
    // For timed self-closes: pops only while the given layer is still the top layer, so a close
    // that fires after something else was pushed leaves that other layer alone.
    void removeObjectLayerIfTop(ObjectLayer* layer);

    // The first chapter opening still to be shown, created; null when none.
    static ObjectLayer* getOpening();
    // Whether an opening, or a sequence the app ended inside (UnfinishedSteps), is pending
    // (creates nothing): the bars, the music and the banners then wait for it.
    static bool getFlg();

    void setupDefaultRoom();
    // Redraws the scroll layers from progress.
    void load();
    // Moves the scroll layers with a turn of the top layer.
    void startScroll();
    void setupTutorial();
    // The tutorial offer, 1 s later.
    void showFrameLayer();

    void setupButtons();
    // The callback runs when a touch ends on the widget while GameManager::isTouch is false.
    void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);
    void adjusumentBarSize();
    void setBtnVisble(ObjectLayer* layer);
    void setBtnVisble(bool left, bool right, bool back);
    void hiddenButtons();
    void showButtons();
    void setVisibleAds();
    void setTouchBlockEnabled(bool flag);
    void setTouchEvent();

    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void touchCancelled(const engine::Vec2& point) override;

    void rewardUpdate(float seconds);
    // Writes the play time and the touch count to the store.
    void save();

    // Nodes of "GameScene.csb".
    engine::Node* header = nullptr;
    engine::Node* footer = nullptr;
    engine::Node* layer = nullptr;
    engine::ui::ImageView* backGround = nullptr;
    engine::ui::ImageView* white = nullptr;
    engine::Node* itemViewLayer = nullptr;
    engine::Node* layerTouchBlock = nullptr;
    // The root's child with tag 0: swallows touches while touch-enabled.
    engine::ui::Widget* touchBlockWidget = nullptr;
    engine::ui::Button* leftButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    engine::ui::Button* backButton = nullptr;

    // Scroll layers of the chapter in play; null when it has none.
    KarsunNight1_4_BackScroll* karsunNightBack = nullptr;
    KarsunNight1_4_FrontScroll* karsunNightFront = nullptr;
    HotelNight5_8_BackScroll* hotelNightBack = nullptr;
    HotelDaytime9_12_BackScroll* hotelDaytimeBack = nullptr;
    KarsunDaytime13_16_BackScroll* karsunDaytimeBack = nullptr;
    KarsunDaytime13_16_FrontScroll* karsunDaytimeFront = nullptr;
    Beach17_20_FrontScroll* beachFront = nullptr;
    KarsunEvening21_24_BackScroll* karsunEveningBack = nullptr;
    KarsunEvening21_24_FrontScroll* karsunEveningFront = nullptr;
    HotelEvening25_28_BackScroll* hotelEveningBack = nullptr;
    BeachEvening29_33_FrontScroll* beachEveningFront = nullptr;

    // "Left" or "Right": the last arrow pressed.
    std::string scrollDirection;
    // Play time in seconds and touch count, read from the store at start; save writes them.
    float time = 0.0f;
    int touchCount = 0;
    // Where the touch in progress began; (0, 0) when none.
    engine::Vec2 touchStartPoint;

protected:
    GameScene() = default;
    ~GameScene() override;

private:
    bool lookUpNodes(engine::Node* root);
    void pushMiniGame();
    void afterStart();
    void showEveningLayers(int depth);

protected:
    engine::Vector<ObjectLayer*> objectLayers;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
};
