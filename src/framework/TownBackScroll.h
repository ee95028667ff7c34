#pragma once
// The town's scenery behind the room, by day and in the evening: a sky strip of two copies laid
// end to end ("moon1", "moon2") that glides a little with every turn and wraps, one backdrop per
// view ("1", "2", "4", "3" by direction) that slides in with the turn and takes the place of the
// one being left, and the left view's own figure ("siro3") sliding in and out with that view.

#include <array>
#include <string>

#include "framework/ScrollLayer.h"

class TownBackScroll : public ScrollLayer {
public:
    // Shares of the 975-point turn: the strip's glide and the backdrop's slide, in double precision.
    static constexpr double STRIP_SHARE = 0.05;
    static constexpr double BACKDROP_SHARE = 0.3753;
    static constexpr float FIGURE_SLIDE = 200.0f;
    static constexpr float TABLET_STRIP_Y = -200.0f;
    static constexpr ObjectLayer::Direction FIGURE_VIEW = 3;

    ~TownBackScroll() override;
    bool init() override;
    void update(float dt) override;

    // Moves with a turn of the room (GameScene's last arrow and the top layer's direction).
    void scroll() override;
    // Nothing depends on progress unless the town says so.
    void load() override {}

    // The strip's current left and right copies.
    engine::Node* leftStrip = nullptr;
    engine::Node* rightStrip = nullptr;
    // The backdrops by direction: "1", "2", "4", "3".
    std::array<engine::Node*, DIRECTIONS> backdrops{};
    engine::Node* figure = nullptr;

protected:
    explicit TownBackScroll(std::string file) : sceneFile(std::move(file)) {}

    std::string sceneFile;
};
