#pragma once
// The night-town scenery behind the room: one panorama picture (and a second one) per direction,
// two sky strips laid end to end that wrap as they drift, and two figures tied to views 4 and 3.
// It shifts with every turn of the room and shows the target and the dog from progress.

#include <array>

#include "framework/ScrollLayer.h"

class KarsunNight1_4_BackScroll : public ScrollLayer {
public:
    static constexpr const char* LAYER_NAME = "KarsunNight1_4_BackScroll.csb";
    // The strips move by this share of a turn's shift, the old picture by the second, and the new
    // one starts at the third (opposite side).
    static constexpr float STRIP_SHARE = 0.05f;
    static constexpr float OLD_SHARE = 0.75f;
    static constexpr float NEW_SHARE = 0.3753f;
    static constexpr float FIGURE_SHIFT = 200.0f;
    static constexpr float TABLET_STRIP_Y = -200.0f;

    static KarsunNight1_4_BackScroll* create();
    ~KarsunNight1_4_BackScroll() override;
    bool init() override;
    void update(float dt) override;

    // Moves the scenery for the turn the room is about to make.
    void scroll() override;
    // The target while condition 2095 is incomplete, the dog while item 1015 is not used.
    void load() override;

    std::array<engine::Node*, 4> backs{};
    std::array<engine::Node*, 4> seconds{};
    engine::Node* leftStrip = nullptr;
    engine::Node* rightStrip = nullptr;
    engine::Node* iruka4 = nullptr;
    engine::Node* siro3 = nullptr;
    engine::Node* safer = nullptr;
    engine::Node* pug = nullptr;

protected:
    KarsunNight1_4_BackScroll() = default;

private:
    void swapPictures(const std::array<engine::Node*, 4>& list, const Turn& turn);
    // A figure of one view: brought in when the turn enters it, sent out when it leaves it.
    void moveFigure(engine::Node* figure, ObjectLayer::Direction view, const Turn& turn);
};
