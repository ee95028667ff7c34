#pragma once
// The night-town figures in front of the room's walls: the man of view 3 and the man of view 4,
// who slide in and out with the turns. Taps pass through to the room.

#include "framework/ScrollLayer.h"

class KarsunNight1_4_FrontScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunNight1_4_FrontScroll.csb";
    // A figure's move is this much of a turn's shift; it comes to rest at (640, 0).
    static constexpr float FIGURE_SHARE = 1.5f;
    static constexpr float REST_X = 640.0f;

    static KarsunNight1_4_FrontScroll* create();
    ~KarsunNight1_4_FrontScroll() override;
    bool init() override;
    void update(float dt) override;

    void scroll() override;
    // The man of view 4 turns transparent once item 1006 is used.
    void load() override;

    engine::Node* man3 = nullptr;
    engine::Node* man4 = nullptr;

protected:
    KarsunNight1_4_FrontScroll() = default;

private:
    void moveFigure(engine::Node* figure, ObjectLayer::Direction view, const Turn& turn, std::function<bool()> visible);
};
