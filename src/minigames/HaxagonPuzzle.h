#pragma once
// The hexagon tiling mini-game of the night town: up to twelve pieces of hexagons wait in a row
// under the header and are dragged onto a board of 110 numbered cells; a piece snaps when its first
// hexagon is dropped near a free cell and all its hexagons, counted from there, find free cells.
// The board is won when no cell is left free. The third piece is the inventory item 1012.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "framework/GameLayer.h"

namespace engine::ui {
class ImageView;
}

class HaxagonPuzzle : public GameLayer {
public:
    static constexpr const char* LAYER_NAME = "HaxagonPuzzle.csb";
    static constexpr const char* KEY = "HaxagonPuzzle";
    static constexpr SentenceManager::SentenceType FIRST_PAGE_SENTENCE = 76;
    static constexpr int MAX_LEVEL = 12;
    static constexpr int FIRST_LEVEL = 10;
    static constexpr int CELL_COUNT = 110;
    static constexpr int MAX_PIECES = 12;
    // The piece that is the item.
    static constexpr int ITEM_PIECE = 3;
    // The cell that is part of the board whatever the pieces are.
    static constexpr int FIXED_CELL = 102;
    // A drop snaps closer than this in both axes.
    static constexpr float SNAP_DISTANCE = 20.0f;

    // One piece: where it waits in the row, the cell under its first hexagon while it lies on the
    // board ("" otherwise) and its solution cells (0-based, ascending).
    struct Status {
        Status() = default;
        Status(const Status&) = default;
        Status& operator=(const Status&) = default;
        ~Status() = default;
        engine::Vec2 position;
        std::string name;
        std::vector<int32_t> cells;
    };

    static HaxagonPuzzle* create();
    ~HaxagonPuzzle() override;
    using GameLayer::init;
    bool init() override;
    // Scheduled while a piece is dragged; nothing to do per frame.
    void update(float dt) override;

    // The drag point follows the finger, raised to the row.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;

    // While the hint button is visible.
    bool canShowHint() override;
    // The board from scratch with every piece in the row.
    void restart() override;
    // Empties the board and brings the first half of the pieces to their solution places.
    void incentive() override;

    void setup();
    void setTouchEvent(engine::ui::ImageView* widget, engine::ui::ImageView* piece);
    engine::ui::ImageView* getFieldByPosition(engine::ui::ImageView* piece);
    bool canPut(engine::ui::ImageView* piece);
    void put(engine::ui::ImageView* piece);
    void cancel(engine::ui::ImageView* piece);
    bool isCorrect();
    void resetHintBlock();
    void clearAnimation();
    void next();
    // Ends the game and pops it; the play scene's own pop goes through the base's close.
    void close();
    using GameLayer::close;
    void showParticle(const engine::Vec2& point);
    void startAnimation();

    const std::vector<engine::ui::ImageView*>& getCells() const { return cells; }
    const std::vector<engine::ui::ImageView*>& getPieces() const { return pieces; }
    const std::map<std::string, Status>& getStatuses() const { return statuses; }
    engine::Node* getList() const { return list; }
    float getListHomeY() const { return listHomeY; }
    engine::ui::Widget* getNextButton() const { return nextButton; }

protected:
    HaxagonPuzzle() = default;

private:
    // The piece's shape: each hexagon's offset from its first, in cell numbers.
    std::vector<int32_t> shapeOf(const Status& status) const;
    // Frees the cells a piece on the board covers.
    void liftFromBoard(engine::ui::ImageView* piece);
    void emptyLists();

    std::string fileName;
    engine::Vec2 dragPoint;
    engine::Vec2 dragStartPoint;
    std::vector<engine::ui::ImageView*> cells;
    std::vector<engine::ui::ImageView*> pieces;
    std::map<std::string, Status> statuses;
    engine::Node* list = nullptr;
    float listHomeY = 0.0f;
    engine::ui::ImageView* base = nullptr;
    engine::ui::ImageView* complate = nullptr;
    engine::ui::Widget* nextButton = nullptr;
};
