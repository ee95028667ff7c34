#pragma once
// The play scene settled on the night town with chosen items got, touched through the real
// dispatcher (engine::Driver): slots by their world centre, drags through the bar's listeners.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/Common.h"
#include "data/CsvConstants.h"
#include "engine/testing/Driver.h"
#include "framework/play/PlayFixture.h"
#include "ui/ItemLayer.h"
#include "ui/ItemListLayer.h"
#include "ui/ItemViewLayer.h"

namespace itemtest {

// A close-up with one drop target: a 100 x 100 box at (200, 200) of the layer, so (250, 450) on
// the screen. It takes `wanted` and records each mix, using the item up as chapter objects do.
class TargetLayer : public ObjectLayer {
public:
    static TargetLayer* create(int wanted) {
        auto* layer = new TargetLayer();
        layer->wanted = wanted;
        if (!layer->init(engine::Rect(0, 0, 640, 736))) {
            delete layer;
            return nullptr;
        }
        layer->autoreleaseRef();
        layer->setName("TargetLayer");
        layer->target = engine::ui::ImageView::create();
        layer->target->setName("target");
        layer->target->setAnchorPoint(engine::Vec2(0, 0));
        layer->target->setContentSize(engine::Size(100, 100));
        layer->target->setPosition(engine::Vec2(200, 200));
        layer->addChild(layer->target);
        return layer;
    }
    bool canMix() override { return ItemManager::getInstance()->getCurrentItemType() == wanted && isFingerOnTarget(target); }
    void mix() override {
        ++mixes;
        ItemManager::getInstance()->removeItem(wanted);
    }
    int wanted = 0;
    int mixes = 0;
    engine::ui::ImageView* target = nullptr;
};

class ItemsTest : public playtest::PlayTest {
protected:
    static constexpr float HEADER_SETTLE = 2.0f;

    void SetUp() override {
        PlayTest::SetUp();
        for (const char* sound :
             {SoundManager::fileName::YES_BTN, SoundManager::fileName::ITEM_GET, SoundManager::fileName::ITEM_MIX,
              SoundManager::fileName::INK, SoundManager::fileName::CORRECT, SoundManager::fileName::AIRPOMP,
              SoundManager::fileName::PENCIL, SoundManager::fileName::VANITY_BTN, SoundManager::fileName::PEN_KNOCK,
              SoundManager::fileName::DOOR_CLOSE_LIGHT, SoundManager::fileName::CUTTER, SoundManager::fileName::SHARPENER})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene with the items got (and the progress), its header shown.
    GameScene* begin(std::initializer_list<int> got, const playtest::Progress& progress = {}) {
        for (int id : got) ItemManager::getInstance()->getItem(id)->obtainItem();
        game = play(progress);
        seconds(HEADER_SETTLE);
        // Every use-up in order, as the item manager passes it to the bar.
        auto& hooks = DataHooks::getInstance();
        auto original = hooks.barRemoveItem;
        hooks.barRemoveItem = [this, original](int type, bool use) {
            if (use) removals.push_back(type);
            original(type, use);
        };
        engine::AudioEngine::getInstance().clearPlayed();
        return game;
    }

    ItemListLayer* bar() { return game->getItemListLayer(); }
    engine::ui::Button* slotButton(int type) {
        int slot = bar()->slotOf(type);
        return slot < 0 ? nullptr : bar()->itemBtns[static_cast<size_t>(slot)];
    }
    engine::Vec2 slotPoint(int type) {
        engine::ui::Button* button = slotButton(type);
        EXPECT_NE(button, nullptr) << "item " << type << " is in no slot";
        return button ? engine::Driver::worldCentre(button) : engine::Vec2(-1, -1);
    }
    void tapSlot(int type) { EXPECT_TRUE(driver.tap(slotPoint(type))); }
    void select(int type) {
        if (bar()->getCurrentItemType() != type || !bar()->isSelected(bar()->slotOf(type))) tapSlot(type);
        ASSERT_EQ(bar()->getCurrentItemType(), type);
    }
    // Selects, taps again and lets the pop-in end.
    ItemViewLayer* open(int type) {
        select(type);
        tapSlot(type);
        seconds(0.4);
        return view();
    }
    ItemViewLayer* view() { return bar()->getOpenItemViewLayer(); }
    ItemLayer* shown() {
        ItemViewLayer* v = view();
        return v ? dynamic_cast<ItemLayer*>(v->item) : nullptr;
    }
    void tapShown() {
        ASSERT_NE(shown(), nullptr);
        EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(shown())));
    }
    engine::Driver::Result dragSlot(int type, const engine::Vec2& to, unsigned steps = 10) {
        return driver.drag(slotPoint(type), to, steps);
    }

    static bool got(int id) { return ItemManager::getInstance()->getItem(id)->isGet(); }
    static bool used(int id) { return ItemManager::getInstance()->getItem(id)->isUse(); }
    static bool complete(int id) { return ProgressManager::getInstance()->getCondition(id)->isComplate(); }
    static void complate(int id) { ProgressManager::getInstance()->getCondition(id)->complate(); }
    static int played(const char* sound) {
        std::string file = SoundManager::fullPath(sound);
        const auto& records = engine::AudioEngine::getInstance().getPlayed();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.file == file; }));
    }
    // The ids the bar shows, slot by slot, 0 for an empty slot.
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (engine::ui::Button* button : bar()->itemBtns) ids.push_back(button->getTag());
        return ids;
    }
    // The cell of the item table as the saved copy in the writable folder has it.
    std::string savedCell(int id, const std::string& key) {
        std::string text = writable.read(CsvConstants::FileName::ITEM);
        std::vector<std::string> lines = Vesk::Common::splitString(text, "\n");
        if (lines.empty()) return "";
        std::vector<std::string> header = Vesk::Common::splitString(lines[0], ",");
        auto column = std::find(header.begin(), header.end(), key);
        if (column == header.end()) return "no column";
        for (const std::string& line : lines) {
            std::vector<std::string> cells = Vesk::Common::splitString(line, ",");
            if (!cells.empty() && cells[0] == std::to_string(id))
                return cells.size() > static_cast<size_t>(column - header.begin()) ? cells[static_cast<size_t>(column - header.begin())] : "";
        }
        return "no row";
    }

    engine::Driver driver;
    GameScene* game = nullptr;
    std::vector<int> removals;
};

}  // namespace itemtest
