/*
 * Builds one item's close-up, answers drops onto it and flies it away again. Creation loads the
 * scene file, finds the panel and both close buttons, lets createItem pick the widget for the
 * type, then starts the pop-in and two delayed steps that clear the play scene's buttons and ad
 * panel. While it is open, a drop is tested with canMix and carried out with mix, both of which
 * reach the item through a cast to ItemLayer and so do nothing for a plain picture. Closing undoes
 * the scene changes, shrinks the panel into the bar and removes the layer, whose destructor
 * restores the ad panel.
 */
#include "ui/ItemViewLayer.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/Constants.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "ui/Airpomp.h"
#include "ui/BonusListLayer.h"
#include "ui/BrokenGlass.h"
#include "ui/Cardboard.h"
#include "ui/Cutter.h"
#include "ui/Driver.h"
#include "ui/FishingRod.h"
#include "ui/Fork.h"
#include "ui/Heel.h"
#include "ui/IceCone.h"
#include "ui/MusicNote.h"
#include "ui/Pencil.h"
#include "ui/Porcupinefish.h"
#include "ui/Remocon.h"
#include "ui/SmartPhone.h"
#include "ui/Sniper.h"
#include "ui/ToothBrush.h"
#include "ui/Ukiwa.h"
#include "ui/WingPen.h"

namespace {
constexpr float EASE_RATE = 2.0f;
constexpr float POP_TIME = 0.1f;
// Both steps are counted from the moment the layer is initialised, as they run in parallel: the
// second comes at 0.2 s, not at 0.3 s.
constexpr float FIRST_STEP = 0.1f;
constexpr float SECOND_STEP = 0.2f;
// The value of TutorialSentence::count at which the close-up cannot be closed by its buttons.
constexpr int TUTORIAL_LOCKED_STEP = 4;

bool any(ItemManager::ItemType type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}
}  // namespace

// The flag and the ad panel are tied to the object's lifetime, so a layer that fails to initialise
// and is deleted still puts both back.
ItemViewLayer::ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(false);
    AdManager::getInstance()->showPanelView();
}

// Returns null when initialisation fails. A successful layer is autoreleased, so the caller has to
// add it to a parent or retain it to keep it.
ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new ItemViewLayer();
    if (layer->initWithItemType(type)) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Tests the type against one list after another and the first match decides. Separate parts and
// the joined object share a class, which receives the exact type and so knows which of them to
// show: CUTTER_HANDLE and CUTTER_BLADE both end up in Cutter. A new examinable type needs an entry
// here, or it falls through to the picture at the end.
engine::ui::Widget* ItemViewLayer::createItem(ItemManager::ItemType type) {
    auto in = [type](std::initializer_list<int> types) { return any(type, types); };
    if (in({ItemIds::CUTTER_HANDLE, ItemIds::CUTTER_BLADE, ItemIds::DAY_CUTTER_HANDLE, ItemIds::DAY_CUTTER_BLADE}))
        return Cutter::createWithItemType(type);
    if (in({ItemIds::RIFLE, ItemIds::RIFLE_WITH_SCOPE})) return Sniper::createWithItemType(type);
    if (in({ItemIds::EMPTY_PAPER, ItemIds::EVENING_MUSIC_NOTE})) return MusicNote::createWithItemType(type);
    if (in({ItemIds::INK, ItemIds::WING_PEN_HANDLE, ItemIds::PEN_TIP, ItemIds::WING_PEN_BROKEN, ItemIds::WING_PEN}))
        return WingPen::createWithItemType(type);
    if (in({ItemIds::REMOCON})) return Remocon::createWithItemType(type);
    if (in({ItemIds::SMART_PHONE})) return SmartPhone::createWithItemType(type);
    if (in({ItemIds::SWIM_RING})) return Ukiwa::createWithItemType(type);
    if (in({ItemIds::BEACH_CHAIR_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::FIREPLACE_GLASS}))
        return BrokenGlass::createWithItemType(type);
    if (in({ItemIds::DAY_AIR_PUMP_HANDLE, ItemIds::DAY_AIR_PUMP_TIP, ItemIds::BEACH_AIR_PUMP_HANDLE,
            ItemIds::BEACH_AIR_PUMP_TIP}))
        return Airpomp::createWithItemType(type);
    if (in({ItemIds::HEEL_BROKEN, ItemIds::BEACH_HEEL_PARTS, ItemIds::HEEL_SET})) return Heel::createWithItemType(type);
    if (in({ItemIds::BEACH_FISHING_ROD_TIP, ItemIds::BEACH_FISHING_ROD_HANDLE, ItemIds::BEACH_FISHING_ROD_BROKEN,
            ItemIds::EVENING_FISHING_ROD_TIP, ItemIds::EVENING_FISHING_ROD_HANDLE,
            ItemIds::EVENING_FISHING_ROD_BROKEN}))
        return FishingRod::createWithItemType(type);
    if (in({ItemIds::ICE_CONE})) return IceCone::createWithItemType(type);
    if (in({ItemIds::PENCIL_BROKEN, ItemIds::SHARPENER})) return Pencil::createWithItemType(type);
    if (in({ItemIds::TOOTHBRUSH})) return ToothBrush::createWithItemType(type);
    if (in({ItemIds::PORCUPINEFISH})) return Porcupinefish::createWithItemType(type);
    if (in({ItemIds::FORK_HANDLE, ItemIds::FORK_TIP, ItemIds::FORK_BROKEN})) return Fork::createWithItemType(type);
    if (in({ItemIds::CARDBOARD_BOX})) return Cardboard::createWithItemType(type);
    if (in({ItemIds::DRIVER_HANDLE, ItemIds::DRIVER_SCREW, ItemIds::DRIVER})) return Driver::createWithItemType(type);
    // With no class for the type, the item's image file is shown. The result is not an ItemLayer,
    // so nothing can be mixed into it.
    return engine::ui::ImageView::create(ItemManager::getInstance()->getItemFileName(type));
}

// Returns false as soon as a needed node or the item is missing. The actions, button handlers and
// the adding of root come only after those checks, so they can rely on panel, item and both
// buttons being set.
bool ItemViewLayer::initWithItemType(ItemManager::ItemType type) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    setOpacity(0);
    itemType = type;
    // The block of 0.3 s outlasts the pop-in and the later of the delayed steps, which both end at
    // 0.2 s.
    GameManager::getInstance()->createTouchBlockLayer(OPEN_BLOCK);
    // With the anchor in force and set to the middle, the position below is that of the layer's
    // centre, not of its lower left corner.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(320, 692));
    setContentSize(engine::Director::getInstance()->getWinSize());
    setSwallowTouches(false);
    // The tutorial check runs per frame only if the tutorial has begun when the item is opened;
    // otherwise the buttons keep the visibility they were loaded with.
    if (TutorialSentence::count > 0) scheduleUpdate();

    GameScene* game = FrameworkCommon::runningGameScene();
    // The back button's scale stands for the device's button size; without a scene or button the
    // size is left at 1.
    float s = game && game->backButton ? game->backButton->getScale() : 1.0f;
    const std::string file = Constants::ItemViewLayer::NAME;
    root = engine::SceneReader::createNodeWithFile(file);
    if (!root) return false;
    panel = engine::SceneReader::findNode<engine::ui::ImageView>(root, Constants::ItemViewLayer::LAYER, file);
    panelCloseButton = panel ? engine::SceneReader::findNode<engine::ui::Button>(panel, Constants::ItemViewLayer::CLOSE, file)
                             : nullptr;
    // Two buttons go by the name CLOSE, one inside the panel and one directly under root. This one
    // is therefore taken from root's own children and needs its own log line when absent.
    closeButton = dynamic_cast<engine::ui::Button*>(root->getChildByName(Constants::ItemViewLayer::CLOSE));
    if (!panel || !panelCloseButton || !closeButton) {
        if (!closeButton) engine::log("%s: no node \"%s\" at its root", file.c_str(), Constants::ItemViewLayer::CLOSE);
        return false;
    }
    // The button follows the footer: a footer at y = 40 lifts it by 40, one at -55 lowers it by
    // 55.
    closeButton->setPositionY(closeButton->getPositionY() + (game && game->footer ? game->footer->getPositionY() : 0));
    closeButton->setScale(s);
    // The panel's resting scale. It follows the button scale on tablets only; phones show it at
    // full size.
    float p = NativeLauncher::isTablet() ? s : 1.0f;

    item = createItem(type);
    if (!item) {
        engine::log("ItemViewLayer: item %d cannot be shown", type);
        return false;
    }
    item->setPosition(engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    // Named so that a play script can tap the shown item by its path.
    item->setName("item");
    panel->addChild(item);
    // The item swallows the touches that begin on it; the panel's own close button stays above it.
    panelCloseButton->setLocalZOrder(1);
    // Starts nearly invisible, overshoots and settles: with p = 1 the scale goes from 0.01 to 1.1
    // in 0.1 s and back to 1.0 in another 0.1 s, while the fade takes the same 0.2 s in total.
    panel->setScale(0.01f);
    panel->setOpacity(0);
    panel->runAction(engine::EaseOut::create(engine::FadeIn::create(2 * POP_TIME), EASE_RATE));
    panel->runAction(engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(POP_TIME, p * 1.1f), EASE_RATE),
                                              engine::EaseOut::create(engine::ScaleTo::create(POP_TIME, p), EASE_RATE)));

    // The ad panel was already hidden in the constructor. Hiding it again here and in the second
    // step covers one that was shown in the meantime.
    runAction(engine::Sequence::create(engine::DelayTime::create(FIRST_STEP), engine::CallFunc::create([this] {
                                           AdManager::getInstance()->hideAllPanelView();
                                           GameScene* scene = FrameworkCommon::runningGameScene();
                                           if (scene) {
                                               scene->setBtnVisble(false, false, false);
                                               if (scene->layerTouchBlock) scene->layerTouchBlock->setVisible(true);
                                           }
                                           // Ordinary items stop here and leave bonusPanel null,
                                           // which close() allows for. Types from FIRST_BONUS
                                           // upwards go on to show the count.
                                           if (itemType < ItemIds::Range::FIRST_BONUS) return;
                                           bonusPanel = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("layer"));
                                           if (!bonusPanel) {
                                               engine::log("%s: no bonus panel \"layer\"", LAYER_NAME);
                                               return;
                                           }
                                           bonusPanel->setVisible(true);
                                           bonusPanel->setScaleY(closeButton->getScaleY());
                                           loadBonusCount(bonusPanel);
                                       })));
    runAction(engine::Sequence::create(engine::DelayTime::create(SECOND_STEP), engine::CallFunc::create([] {
                                           AdManager::getInstance()->hideAllPanelView();
                                       })));
    setWidgetEvent(closeButton, [this] { close(); });
    setWidgetEvent(panelCloseButton, [this] { close(); });
    addChild(root);
    return true;
}

// Static, so it works on whichever panel is passed in. A null panel or one without an image named
// "label" is logged and left alone.
void ItemViewLayer::loadBonusCount(engine::ui::ImageView* bonusPanel) {
    auto* label = bonusPanel ? dynamic_cast<engine::ui::ImageView*>(bonusPanel->getChildByName("label")) : nullptr;
    if (!label) {
        engine::log("%s: no \"label\" in the bonus panel", LAYER_NAME);
        return;
    }
    int count = BonusListLayer::getGingerCount();
    label->loadTexture(Constants::BonusListLayer::NUMBER(count));
    // The shift starts from the label's present position, so it is meant to be applied once to a
    // freshly loaded panel: a count of 9 stays put, 10 moves.
    if (count > 9) label->setPositionX(label->getPositionX() - 10.0f);
}

// Sets both buttons afresh each frame, so they disappear when the tutorial reaches the locked step
// and return once it moves on.
void ItemViewLayer::update(float) {
    bool closable = TutorialSentence::count != TUTORIAL_LOCKED_STEP;
    closeButton->setVisible(closable);
    panelCloseButton->setVisible(closable);
}

// Needs an examinable item, the finger inside the drop square, and the item's own consent. On a
// design width of 640 with scale 1 the side is 500 and mx is 70, so x must lie strictly between 70
// and 570; at scale 0.8 the side is 400 and the limits are 120 and 520.
bool ItemViewLayer::canMix() {
    auto* examinable = dynamic_cast<ItemLayer*>(item);
    if (!examinable) return false;
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    float side = DROP_SQUARE * closeButton->getScale();
    float mx = (FrameworkCommon::DESIGN_WIDTH - side) / 2;
    float my = (FrameworkCommon::DESIGN_HEIGHT - side) / 2;
    bool inside = finger.x > mx && finger.x < FrameworkCommon::DESIGN_WIDTH - mx && finger.y > my &&
                  finger.y < FrameworkCommon::DESIGN_HEIGHT - my;
    return inside && examinable->canMix();
}

// Does not test the finger or the item's readiness again; canMix() is the place for that, before
// this call.
void ItemViewLayer::mix() {
    if (auto* examinable = dynamic_cast<ItemLayer*>(item)) examinable->mix();
}

void ItemViewLayer::close() {
    // A second close during the flight would start a second flight and removal.
    if (closing) return;
    closing = true;
    // Uses the type the layer was opened with, as that is the picture file this close-up belongs
    // to. The texture has to be loaded again when next needed.
    engine::TextureCache::getInstance().removeTextureForKey(ItemManager::getInstance()->getItemFileName(itemType));
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_TIME);
    auto* examinable = dynamic_cast<ItemLayer*>(item);
    // An examinable item is asked for its current type, so the panel flies to the slot of what is
    // shown now, even if that differs from the type at opening.
    ItemManager::ItemType shown = examinable ? examinable->getItemType() : itemType;
    engine::Vec2 pos = ItemManager::getInstance()->getItemPosition(shown);
    GameScene* game = FrameworkCommon::runningGameScene();
    float headerY = 0;
    if (game) {
        // Reverses the first delayed step: the buttons are set again to suit the current object
        // layer, and the touch block is hidden.
        if (ObjectLayer* top = game->getCurrentObjectLayer()) game->setBtnVisble(top);
        if (game->layerTouchBlock) game->layerTouchBlock->setVisible(false);
        if (game->header) headerY = game->header->getPositionY();
    }
    closeButton->setVisible(false);
    if (bonusPanel) bonusPanel->setVisible(false);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The slot position is converted by way of the header: with the header at y = 1200 and a slot
    // y of 50, the panel heads for 1200 - 100 + 50 - 100 = 1050.
    panel->runAction(engine::EaseOut::create(
        engine::MoveTo::create(CLOSE_TIME, engine::Vec2(pos.x, headerY - 100 + pos.y - 100)), EASE_RATE));
    // The callback holds a reference to the layer, so removal from the parent cannot destroy it
    // while its own panel's action is still running.
    engine::RefPtr<ItemViewLayer> self(this);
    panel->runAction(engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(CLOSE_TIME, 0.0f), EASE_RATE),
                                              engine::CallFunc::create([self] { self->removeFromParent(); })));
    // Raises the layer and the flying panel so that they are drawn above the bar they shrink into.
    setGlobalZOrder(CLOSING_Z);
    panel->setGlobalZOrder(CLOSING_Z);
    setLocalZOrder(CLOSING_Z);
}
