// Saving every progress table and choosing the hint, on tables of the game's real sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ConditionIds.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"

namespace {
namespace fs = std::filesystem;

// Builds a throwaway game folder with generated tables, points the engine's file singletons at it
// and tears all of it down again. Every benchmark here constructs one first and works through the
// shared managers, so each run starts from tables holding only zeros in their state columns, and
// nothing from one run reaches the next.
struct FullSizeGame {
    std::string root;

    FullSizeGame() {
        // mkdtemp replaces the X's in place, which is why the pattern is a writable string. The
        // unique name keeps two runs from sharing a folder.
        std::string pattern = (fs::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern + "/";
        fs::create_directories(root + "res/CsvData");
        fs::create_directories(root + "writable");

        std::string items = "id,isGet,isUse";
        for (int id = 1001; id <= 1210; ++id) items += "\n" + std::to_string(id) + ",0,0";
        write("Item.csv", items);
        std::string conditions = "id,isComplate";
        for (int id = 2001; id <= 2245; ++id) conditions += "\n" + std::to_string(id) + ",0";
        write("Condition.csv", conditions);
        // 325 hints, each passed by its own item or condition, so a walk can run to the end.
        std::string hints = "id,text,conditionId,conditionKey,isOpen,fileName";
        // Odd rows name an item, even rows a condition, and the modulo keeps ids inside the two
        // tables: i = 0 gives hint 3001 condition 2001, i = 1 gives hint 3002 item 1002. The
        // conditionId field joins that id and the hint's own id with a bar, matching the two keys
        // in conditionKey.
        for (int i = 0; i < 325; ++i) {
            int id = 3001 + i;
            std::string condition = i % 2 ? std::to_string(1001 + i % 210) : std::to_string(2001 + i % 245);
            hints += "\n" + std::to_string(id) + ",Look at the thing#then the other%and more text here," + condition +
                     "|" + std::to_string(id) + ",isGet|isOpen,0,hint.png";
        }
        write("Hint_English.csv", hints);
        write("Hint_Japanese.csv", hints);
        std::string dango = "id,clear,hint";
        for (int id = 1; id <= 300; ++id) dango += "\n" + std::to_string(id) + ",0,0";
        write("DangoPuzzle.csv", dango);

        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(root);
        files.setWritablePath(root + "writable");
        files.addSearchPath("res/CsvData");
        // The hooks answer as if the play scene were running with 14 items in the bar, and are set
        // before the managers are created.
        auto& hooks = DataHooks::getInstance();
        hooks.isPlaySceneRunning = [] { return true; };
        hooks.barItemCount = [] { return 14; };
        CsvManager* registry = CsvManager::getInstance();
        // Loading the tables here keeps file reading out of the timed loops, and saveAll covers
        // loaded tables. Hint_Japanese.csv is written but not loaded.
        for (const char* name : {"Item.csv", "Condition.csv", "Hint_English.csv", "DangoPuzzle.csv"})
            registry->getCsvData(name);
        ProgressManager::getInstance();
        ItemManager::getInstance();
    }
    // The two managers go before the CsvManager whose tables they work on, and FileUtils goes last
    // of the singletons. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~FullSizeGame() {
        ProgressManager::destroyInstance();
        ItemManager::destroyInstance();
        CsvManager::destroyInstance();
        DataHooks::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root + "res/CsvData/" + name, std::ios::binary) << text;
    }
    // Everything but the last `open` hints passed.
    void passAllBut(int open) {
        CsvData* conditions = CsvManager::getInstance()->getCsvData("Condition.csv");
        CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
        CsvData* hints = CsvManager::getInstance()->getCsvData("Hint_English.csv");
        // With open = 1 the test is i < 324, so only hint 3325 stays at 0; with open = 0 every
        // hint is marked open.
        for (int i = 0; i < 325; ++i) hints->setValue(std::to_string(3001 + i), "isOpen", i < 325 - open ? "1" : "0");
        // Conditions and items go back to 0 so that none of them can pass a hint left open. Hint
        // 3325, for example, names condition 2080.
        for (int id = 2001; id <= 2245; ++id) conditions->setValue(std::to_string(id), "isComplate", "0");
        for (int id = 1001; id <= 1210; ++id) items->setValue(std::to_string(id), "isGet", "0");
    }
};

// The usual save: one condition changed since the last one.
void BM_SaveAll(benchmark::State& state) {
    FullSizeGame game;
    Condition* condition = ProgressManager::getInstance()->getCondition(ConditionIds::LINE_DRAWING_TUTORIAL_SEEN);
    // An untimed save first, so that the loop measures only the change made in each iteration.
    CsvManager::getInstance()->saveAll();
    bool complete = false;
    for (auto _ : state) {
        // Alternating between complate and reset gives every save a real change; repeating one of
        // them would leave the value as it was.
        complete = !complete;
        if (complete) condition->complate();
        else condition->reset();
        benchmark::DoNotOptimize(CsvManager::getInstance()->saveAll());
    }
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

// The worst case: every loaded table changed (a new game).
void BM_SaveAllEveryTableChanged(benchmark::State& state) {
    FullSizeGame game;
    CsvManager* registry = CsvManager::getInstance();
    // The three arrays run in parallel: entry i names a table, a column in it and the row whose
    // cell is flipped.
    const char* names[] = {"Item.csv", "Condition.csv", "Hint_English.csv", "DangoPuzzle.csv"};
    const char* columns[] = {"isGet", "isComplate", "isOpen", "clear"};
    const char* ids[] = {"1001", "2001", "3001", "1"};
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The tables start at 0, so round 1 writes 1, round 2 writes 0 and so on: each write
        // differs from the value before it. One cell per table is enough to change it.
        for (int i = 0; i < 4; ++i) registry->getCsvData(names[i])->setValue(ids[i], columns[i], round % 2 ? "1" : "0");
        benchmark::DoNotOptimize(registry->saveAll());
    }
}
BENCHMARK(BM_SaveAllEveryTableChanged)->Unit(benchmark::kMicrosecond);

void BM_GetHintWalksTheWholeTable(benchmark::State& state) {
    FullSizeGame game;
    game.passAllBut(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProgressManager::getInstance()->getHint());
        // Drops whatever the call left in the pool, since no frame runs here to drain it. This is
        // part of the measured time.
        engine::AutoreleasePool::getInstance().clear();
    }
}
// Arg 0 leaves no hint open, so none is left to find; Arg 1 leaves only the table's last one.
BENCHMARK(BM_GetHintWalksTheWholeTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ItemIsGet(benchmark::State& state) {
    FullSizeGame game;
    // The lookup stays outside the loop, so only isGet is timed.
    Item* item = ItemManager::getInstance()->getItem(ItemIds::EVENING_KNIFE);
    for (auto _ : state) benchmark::DoNotOptimize(item->isGet());
}
BENCHMARK(BM_ItemIsGet);
}  // namespace
