// One drag-and-drop cycle of the inventory bar on the play scene: press on a slot, ten moves onto
// a close-up's target, let go, and the 0.7 s until the target's mix has run and the button is home.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ImageView.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"

namespace {

constexpr unsigned MOVES = 10;
// The drop's 0.7 s and one frame for the button to settle.
constexpr unsigned AFTER_DROP = 43;

// Takes the item on its target and keeps it, so that every cycle is the same.
class Target : public ObjectLayer {
public:
    static Target* create() {
        auto* layer = new Target();
        if (!layer->init(engine::Rect(0, 0, 640, 736))) {
            delete layer;
            return nullptr;
        }
        layer->autoreleaseRef();
        layer->target = engine::ui::ImageView::create();
        layer->target->setAnchorPoint(engine::Vec2(0, 0));
        layer->target->setContentSize(engine::Size(100, 100));
        layer->target->setPosition(engine::Vec2(200, 200));
        layer->addChild(layer->target);
        return layer;
    }
    bool canMix() override {
        return ItemManager::getInstance()->getCurrentItemType() == ItemIds::SCOPE && isFingerOnTarget(target);
    }
    void mix() override { ++mixes; }
    engine::ui::ImageView* target = nullptr;
    long mixes = 0;
};

void BM_DragAndDropCycle(benchmark::State& state) {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
    std::string writable = (std::filesystem::temp_directory_path() / "tarnwick-inventory-bench/").string();
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable);
    for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    for (ProgressManager::ConditionType id :
         {ConditionIds::TUTORIAL_DONE, ConditionIds::NIGHT_TOWN_OPENING_SEEN, ConditionIds::HOTEL_NIGHT_OPENING_SEEN,
          ConditionIds::HOTEL_DAY_OPENING_SEEN, ConditionIds::DAY_TOWN_OPENING_SEEN,
          ConditionIds::BEACH_OPENING_SEEN})
        ProgressManager::getInstance()->getCondition(id)->complate();
    ItemManager::getInstance()->getItem(ItemIds::SCOPE)->obtainItem();
    engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    engine::Driver driver;
    driver.advance(3.0);
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    Target* target = Target::create();
    if (!game || !target || game->getItemListLayer()->slotOf(ItemIds::SCOPE) < 0) {
        state.SkipWithError("no play scene with the item in its bar");
        return;
    }
    game->addObjectLayer(target);
    engine::ui::Button* slot =
        game->getItemListLayer()->itemBtns[static_cast<size_t>(game->getItemListLayer()->slotOf(ItemIds::SCOPE))];
    const engine::Vec2 from = engine::Driver::worldCentre(slot);
    for (auto _ : state) {
        driver.drag(from, engine::Vec2(250, 450), MOVES);
        driver.step(AFTER_DROP);
        engine::AutoreleasePool::getInstance().clear();
    }
    if (target->mixes != static_cast<long>(state.iterations())) state.SkipWithError("a drop was not taken");
    // The frames of one cycle: the moves and the wait after the drop.
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * (MOVES + AFTER_DROP),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragAndDropCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
