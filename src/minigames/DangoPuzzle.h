#pragma once
// The ball-sorting mini-game: dumplings on skewers, at most four to a bar, moved until every bar
// is empty or holds three or four of one kind. A tap on a bar lifts its top dumpling with the run
// of the same kind beneath it; a tap on another bar puts them there when they fit whole and match
// its top. Levels come in pages of a hundred whose solved and hinted marks live in
// "DangoPuzzle.csv"; the last put can be undone once; from level 3 on the hint brings the spare
// (last) bar into play.
//
// Boards: "DangoPuzzle_<level>.csb" up to level 50; every later level uses board 50 with the
// colours of its row of "DangoPuzzle_Data.csv".

#include <functional>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "framework/GameLayer.h"

class CsvData;

namespace engine {
class Node;
class PhysicsContact;
namespace ui {
class Button;
class ImageView;
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

class DangoPuzzle : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "DangoPuzzle.csb";
    static constexpr const char* TABLE = "DangoPuzzle.csv";
    static constexpr const char* DATA_TABLE = "DangoPuzzle_Data.csv";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 74;
    // A board's caption is sentence level + LABEL_SENTENCE_OFFSET.
    static constexpr int LABEL_SENTENCE_OFFSET = 73;
    static constexpr int LAST_STORY_LEVEL = 3;
    // The last level with a board of its own; later levels recolour it.
    static constexpr int SHARED_BOARD_LEVEL = 50;
    static constexpr int CAPACITY = 4;
    static constexpr int MAX_BARS = 16;
    static constexpr int MAX_DANGOS = 56;
    static constexpr int DATA_FIELDS = 48;
    static constexpr int COLOURS = 12;
    static constexpr int LEVELS_PER_PAGE = 100;
    static constexpr int PAGES = 10;
    static constexpr float MOVE_DURATION = 0.12f;

    struct Bar {
        int count = 0;
        int index = 0;  // 0-based: the bar's number minus 1
        engine::ui::ImageView* bar = nullptr;
        std::vector<engine::ui::ImageView*> dangos;
    };

    static DangoPuzzle* create();
    ~DangoPuzzle() override;
    using GameLayer::init;
    bool init() override;

    void update(float dt) override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    // While "hint" is up and the level panel is not.
    bool canShowHint() override;
    void restart() override;
    // Brings the spare bar into play (for boards of 6, 8, 10, 12 and 15 bars) and hides "hint".
    void incentive() override;

    // The play scene's pop goes through GameLayer::close(callback); close() ends a solved story.
    using GameLayer::close;
    void close();

    void setup();
    void setScreenSize();
    void setupButton(const Bar& bar);
    void up(Bar bar);
    void put(Bar bar);
    bool canPut(const Bar& bar) const;
    void cancel();
    bool isClear() const;
    void backOnce();
    void clearAnimation();
    void next();
    void showAlart();
    void showLevelSelect();
    void startAnimation();

    // Spare operations nothing calls.
    void setupObject(engine::Node* node, int category, int collision, int contact);
    void showParticle(const engine::Vec2& point);
    void onContactBegin(engine::PhysicsContact& contact);
    void onContactSeparate(engine::PhysicsContact& contact);

    const std::vector<Bar>& getBars() const { return bars; }
    bool isPlaying() const { return playing; }
    int getCurrentPage() const { return currentPage; }
    // The level the title's level select would start: the first of 1, 2, 3 not yet solved.
    static int firstStoryLevel(CsvData* table);
    // How many levels from 1 on are solved without a gap (at most PAGES * LEVELS_PER_PAGE).
    static int solvedCount(CsvData* table);

protected:
    DangoPuzzle() = default;

    // A cell of a level's row, "" when the row or the cell is missing (quietly: the pages ask
    // about levels the table need not have).
    static std::string levelCell(CsvData* table, int level, const std::string& column);
    // Recolours board 50's dumplings from the level's data row; a bad row is logged and the board
    // keeps its own colours.
    void recolour(engine::Node* board);
    void tapBar(size_t index);
    // cancel(), with the move or at once.
    void dropBack(bool animated);
    void setBackEnabled(bool enabled);
    void placeOnBack(engine::ui::Widget* button);
    // Shows one of the two panels over the other, its "close" on the undo button's spot.
    void openPanel(engine::ui::ImageView* panel, bool closable, std::function<void()> onClose);
    static size_t topIndex(const Bar& bar);
    static bool samePicture(const engine::ui::ImageView* a, const engine::ui::ImageView* b);

    std::string sceneFile;
    std::vector<Bar> bars;
    std::vector<engine::ui::ImageView*> held;
    float moveDuration = MOVE_DURATION;
    float liftCount = 0.0f;
    int movedCount = 0;
    Bar liftSource;
    Bar putTarget;
    engine::ui::Widget* lastTapped = nullptr;
    bool playing = false;
    int currentPage = 1;
    CsvData* table = nullptr;
    engine::RefPtr<CsvData> dataTable;
    engine::Vec2 lastPoint;

    engine::ui::Widget* front = nullptr;
    engine::ui::ImageView* next_ = nullptr;
    engine::ui::ImageView* base = nullptr;
    engine::ui::ImageView* alart = nullptr;
    engine::ui::ImageView* levelPanel = nullptr;
    engine::ui::ImageView* back = nullptr;
    engine::ui::Button* select = nullptr;
    engine::ui::ImageView* left = nullptr;
    engine::ui::ImageView* right = nullptr;
};
