/*
 * This base carries what item close-ups share: a picture that swallows touches, a tap that runs
 * canMix and then mix, and helpers for pairing, gluing, joining and replacing items. Subclasses
 * supply tables and conditions; most exchanges end in changeTexture, which fades between pictures
 * and updates itemType at the end. Matching compares the selected item with itemType, so itemType
 * must follow what the close-up shows.
 */
#include "ui/ItemLayer.h"

#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/TextureCache.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

namespace {
constexpr float ASSEMBLY_DELAY = 1.0f;
}  // namespace

ItemLayer* ItemLayer::create() { return engine::finishCreate(new ItemLayer()); }

bool ItemLayer::init() {
    if (!engine::ui::ImageView::init()) return false;
    // The widget's own one-by-one listener, swallowing: a touch that begins on the item stays here.
    setSwallowTouches(true);
    setTouchEnabled(true);
    return true;
}

bool ItemLayer::canMix() { return false; }
void ItemLayer::mix() {}
void ItemLayer::touch(const engine::Vec2&) {}
void ItemLayer::touchMoved(const engine::Vec2&) {}
void ItemLayer::touchEnded(const engine::Vec2&) {}
void ItemLayer::touchCanceled(const engine::Vec2&) {}

void ItemLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> fn) {
    FrameworkCommon::setWidgetEvent(widget, std::move(fn), "ItemLayer", FrameworkCommon::TapBlock::IGNORED);
}

void ItemLayer::loadPicture(const std::string& file) {
    loadTexture(file);
    // A picture that did not load has no size; the fixed square still gives the item an area to
    // tap.
    if (getTextureSize().width <= 0 || getTextureSize().height <= 0) setContentSize(engine::Size(ITEM_SIZE, ITEM_SIZE));
}

bool ItemLayer::initItem(ItemType type, bool tap) {
    if (!init()) return false;
    itemType = type;
    // The picture depends on the type set above, and init must have succeeded before either.
    loadItemPicture(itemType);
    if (tap) bindTap();
    return true;
}

void ItemLayer::loadItemPicture(ItemType type) { loadPicture(ItemManager::getInstance()->getItemFileName(type)); }

void ItemLayer::bindTap() {
    setWidgetEvent(this, [this] {
        // Both calls are virtual and are made at tap time, so the answer follows the item selected
        // at that moment.
        if (canMix()) mix();
    });
}

engine::Node* ItemLayer::loadRoot(const std::string& file) {
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("ItemLayer: %s cannot be loaded", file.c_str());
        return nullptr;
    }
    addChild(root);
    return root;
}

void ItemLayer::setRootNode(const std::string& file) {
    loadRoot(file);
    loadPicture("Driver.jpg");
}

void ItemLayer::removeTexture(const std::string& file) {
    if (!file.empty()) engine::TextureCache::getInstance().removeTextureForKey(file);
}

void ItemLayer::removeTextureOf(engine::Node* node) {
    // The cast gives null for a null node or one that is not an image view, and both are skipped.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) removeTexture(image->getRenderFile());
}

// Two actions run side by side: one fades out, swaps the picture unseen and fades in, the other
// waits out both fades and finishes the exchange. Interaction is ignored throughout, because
// itemType keeps its old value until the end and a tap could match the same mix again.
void ItemLayer::changeTexture(ItemType newType, std::function<void()> fn) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // Read now, while itemType still names the old item, and kept for the removal at the end.
    std::string oldPicture = ItemManager::getInstance()->getItemFileName(itemType);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f, FADE);
    runAction(engine::Sequence::create(engine::FadeOut::create(FADE), engine::CallFunc::create([this, newType] {
                                           loadItemPicture(newType);
                                       }),
                                       engine::FadeIn::create(FADE)));
    runAction(engine::Sequence::create(engine::DelayTime::create(2 * FADE),
                                       engine::CallFunc::create([this, newType, fn, oldPicture] {
                                           // Runs before itemType changes, so the callback still
                                           // sees the old type. By now the new picture has
                                           // replaced the old one, whose texture can leave the
                                           // cache.
                                           if (fn) fn();
                                           removeTexture(oldPicture);
                                           GameManager::getInstance()->endIgnoringInteractionEvents();
                                           itemType = newType;
                                       })));
}

ItemLayer::ItemType ItemLayer::selectedItem() { return ItemManager::getInstance()->getCurrentItemType(); }

void ItemLayer::useUp(std::initializer_list<ItemType> types) {
    for (ItemType type : types) ItemManager::getInstance()->removeItem(type);
}

void ItemLayer::give(ItemType type) { ItemManager::getInstance()->addItem(type); }

const ItemLayer::Pair* ItemLayer::findPair(std::span<const Pair> pairs) const {
    ItemType selected = selectedItem();
    // The first match wins. The result points into the caller's table, so the table must outlive
    // its use.
    for (const Pair& pair : pairs)
        if (pair.selected == selected && pair.onItem == itemType) return &pair;
    return nullptr;
}

void ItemLayer::mixPair(const Pair& pair) {
    // The row is captured by value because this runs after the fades. The inventory therefore
    // changes only when the new picture is fully shown.
    changeTexture(pair.result, [pair] {
        useUp({pair.first, pair.second});
        give(pair.result);
    });
}

const ItemLayer::Glue* ItemLayer::findGlue(const std::vector<Glue>& glues) const {
    ItemType selected = selectedItem();
    for (const Glue& glue : glues)
        if (glue.glue == selected && glue.broken == itemType) return &glue;
    return nullptr;
}

void ItemLayer::repair(const Glue& glue) {
    // Asked before the items change, so the condition names the other repairs and not this one.
    // Without a condition the glue is kept.
    if (glue.glueDone && glue.glueDone()) useUp({glue.glue});
    useUp({glue.broken});
    give(glue.repaired);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    // The inventory has already changed by now, unlike in mixPair; only the picture and itemType
    // follow with the fades.
    changeTexture(glue.repaired, nullptr);
}

void ItemLayer::assembleOnOpening(const Assembly& assembly) {
    // Joining needs both parts and happens once: when the assembled item has been got, opening
    // again changes nothing.
    if (!ProgressManager::isGot(assembly.first) || !ProgressManager::isGot(assembly.second) ||
        ProgressManager::isGot(assembly.assembled))
        return;
    if (assembly.blockLayer) {
        GameManager::getInstance()->createTouchBlockLayer(assembly.block);
    } else {
        GameManager::getInstance()->beginIgnoringInteractionEvents(assembly.block);
    }
    // The separate parts stay in view for 1 s. Then changeTexture starts, and the parts are
    // exchanged after its two fades, at 1 s + 2 * FADE.
    runAction(engine::Sequence::create(engine::DelayTime::create(ASSEMBLY_DELAY), engine::CallFunc::create([this, assembly] {
                                           changeTexture(assembly.assembled, [assembly] {
                                               useUp({assembly.first, assembly.second});
                                               give(assembly.assembled);
                                           });
                                       })));
}

void ItemLayer::swapStage(ItemType from, ItemType to) {
    // Other types pass through untouched, so callers need no check of their own. No picture is
    // loaded here, which is why callers do that afterwards.
    if (itemType != from) return;
    useUp({from});
    give(to);
    itemType = to;
}

// Counted from the call: at 1 s the used item goes and the cover starts turning black, it is full
// from 2 s to 3 s and gone at 4 s. The next layer arrives at 1 + 1.8 = 2.8 s, hidden behind the
// black. Touches and buttons stay off for 12 s.
void ItemLayer::cutSceneTo(ItemType used, std::function<ObjectLayer*()> next) {
    constexpr float LENGTH = 12.0f;
    constexpr float START = 1.0f;
    constexpr float BLACK_STEP = 1.0f;
    constexpr float PUSH_DELAY = 1.8f;
    GameManager::getInstance()->createTouchBlockLayer(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(START), engine::CallFunc::create([this, used, next] {
            // Zero means that the scene uses up no item.
            if (used != 0) ItemManager::getInstance()->removeItem(used);
            auto* game = FrameworkCommon::runningGameScene();
            if (game && game->white) {
                game->white->setColor(engine::Color3B(0, 0, 0));
                game->white->runAction(engine::Sequence::create(engine::FadeIn::create(BLACK_STEP),
                                                                engine::DelayTime::create(BLACK_STEP),
                                                                engine::FadeOut::create(BLACK_STEP)));
            }
            runAction(engine::Sequence::create(engine::DelayTime::create(PUSH_DELAY), engine::CallFunc::create([next] {
                                                   // Fetched again because 1.8 s have passed since the
                                                   // first lookup. The item view closes even when there
                                                   // is no scene or no next layer.
                                                   auto* scene = FrameworkCommon::runningGameScene();
                                                   if (scene && next) scene->addObjectLayer(next());
                                                   ItemManager::getInstance()->closeItemViewLayer();
                                               })));
        })));
}
