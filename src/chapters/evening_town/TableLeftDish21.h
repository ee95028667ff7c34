#pragma once
// The dish puzzle of the evening restaurant's left table (view 21): five pieces ("obj_1" to
// "obj_5") are dragged one by one onto the dish, each on top of the ones before; five in the
// answer's order, read from the bottom or from the top, lay the dish (condition 2226) once the
// mop tip (item 1140) has been used. The third piece shows, and takes touches, only once the
// pancake (item 1115) has been put on the dish. Leaving the dish loses the stack.

#include <array>
#include <string>
#include <vector>

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class TableLeftDish21 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "TableLeftDish21.csb";
    static constexpr int PIECES = 5;
    // The pancake's piece, shown only once it is used.
    static constexpr int PANCAKE_PIECE = 3;
    static constexpr float DISH_X = 309.0f;
    static constexpr float DISH_Y = 483.0f;
    static constexpr float DROP_X = 323.0f;
    static constexpr float DROP_Y = 462.0f;
    static constexpr float DROP_HALF = 100.0f;
    static constexpr int DRAG_DEPTH = 100;
    static constexpr float RETURN_TIME = 0.1f;
    static constexpr float SOLVE_BLOCK = 4.5f;
    static constexpr float FADE_AFTER = 1.5f;
    // The pictures of the laid dish from the bottom up.
    static const std::array<const char*, PIECES> ANSWER;

    static TableLeftDish21* create();
    bool init() override;
    void update(float) override {}
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;

    void put(engine::ui::ImageView* piece);
    void cancel(engine::ui::ImageView* piece, const engine::Vec2& position);
    using ObjectLayer::close;
    void close();

    const std::vector<engine::ui::ImageView*>& placed() const { return placedPieces; }

protected:
    TableLeftDish21() = default;

private:
    void pieceTouched(size_t index, engine::ui::Widget::TouchEventType type);
    bool onDish(const engine::ui::ImageView* piece) const;
    // Piece k (1 to 5) takes touches: the pancake's only once it is on the dish's side.
    bool takesTouches(size_t index) const;
    bool isAnswer() const;

    engine::ui::Widget* spot = nullptr;
    std::vector<engine::ui::ImageView*> pieces;
    std::vector<engine::ui::ImageView*> placedPieces;
    std::vector<engine::Vec2> starts;
    engine::ui::ImageView* dragged = nullptr;
    bool solved = false;
};
