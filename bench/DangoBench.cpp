// The search over the ball-sorting rules, on the shipped boards of all 300 levels: levels 1 to 50
// from their scene files, the later ones from board 50 recoloured by their data rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/CsvData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SceneReader.h"
#include "minigames/DangoPuzzle.h"
#include "tests/minigames/balls/DangoBoards.h"

namespace {

// Bounds the reading loop and is also the count the benchmark demands, so a partly read set is
// never timed.
constexpr int LEVELS = 300;

// Returns the boards in level order, level n at index n - 1, or an empty vector as soon as a scene
// file or a named dumpling is missing.
std::vector<dangotest::Board> shippedBoards() {
    auto& files = engine::FileUtils::getInstance();
    // The repository root.
    files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
    for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    engine::RefPtr<CsvData> data(CsvData::create(DangoPuzzle::DATA_TABLE));
    // The RefPtr holds its own reference, so the one that came from create is given back here.
    data->releaseRef();

    std::vector<dangotest::Board> boards;
    dangotest::PictureKinds kinds;
    for (int level = 1; level <= LEVELS; ++level) {
        // Level 7 reads DangoPuzzle_7.csb, while level 120 is capped to the shared board's file,
        // DangoPuzzle_50.csb.
        const int file = std::min(level, DangoPuzzle::SHARED_BOARD_LEVEL);
        engine::RefPtr<engine::Node> root(
            engine::SceneReader::createNodeWithFile("DangoPuzzle_" + std::to_string(file) + ".csb"));
        if (!root) return {};
        if (level > DangoPuzzle::SHARED_BOARD_LEVEL) {
            // The data row's colours, as the game gives them: field i's dumpling gets colour i / 4 + 1.
            const std::vector<std::string> fields = CsvData::getNestData(data->getValue(std::to_string(level), "data"));
            // Fields count dumplings from 0 but node names count from 1. If field 5 holds 12,
            // dango_13 gets picture 5 / 4 + 1 = 2. The recolouring must come before readBoard,
            // which would otherwise see the shared board's own colours.
            for (size_t i = 0; i < fields.size(); ++i) {
                auto* dango = root->getChildByName<engine::ui::ImageView*>("dango_" + std::to_string(std::stoi(fields[i]) + 1));
                if (!dango) return {};
                dango->loadTexture("ObjectLayers/Game/Images/sweets_dango" +
                                   std::to_string(static_cast<int>(i) / DangoPuzzle::CAPACITY + 1) + ".png");
            }
        }
        boards.push_back(dangotest::readBoard(root.get(), kinds, true).board);
        // Empties the pool after every level so that 300 scene trees do not pile up; root's own
        // reference lasts until the end of the iteration.
        engine::AutoreleasePool::getInstance().clear();
    }
    return boards;
}

// Reads the boards once before timing, so an iteration is one solve of every level.
void BM_SolveAllLevels(benchmark::State& state) {
    const std::vector<dangotest::Board> boards = shippedBoards();
    if (boards.size() != static_cast<size_t>(LEVELS)) {
        state.SkipWithError("the boards could not be read");
        return;
    }
    size_t moves = 0;
    for (auto _ : state) {
        // Reset for each pass, so the counter reports the moves of a single pass however many
        // iterations run.
        moves = 0;
        for (const dangotest::Board& board : boards) {
            auto solution = dangotest::solve(board);
            // One unsolved level ends the whole run with an error, since a time over fewer levels
            // would not be comparable.
            if (!solution) {
                state.SkipWithError("a level without a solution");
                return;
            }
            moves += solution->size();
        }
        benchmark::DoNotOptimize(moves);
    }
    // Plain counters, neither averaged nor turned into rates: the number of boards and the total
    // length of their solutions. A changed moves value shows that the search now finds solutions
    // of another length.
    state.counters["levels"] = static_cast<double>(boards.size());
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
