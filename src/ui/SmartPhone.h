#pragma once
// The phone, item 1043: a pattern lock of nine points traced in one stroke. The right order, once
// the television's line drawing is solved (condition 2011), unlocks it (2111); then the key slid
// up more than 30 points opens the balcony door (2110, the phone used up) through a fade to black.
//
// Touches arrive as widget events without a position: the finger is the play scene's last touch
// point. A stroke begins on a point, which stops taking touches in its own began handler, so the
// same touch goes on to the phone.

#include <array>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/ItemLayer.h"

class SmartPhone : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "SmartPhone.csb";
    static constexpr int POINT_COUNT = 9;
    // The tags of the nine points in the order of the stroke; the points are numbered 1 to 9 in
    // reading order on the pad (1 top left, 9 bottom right).
    static const std::array<int, POINT_COUNT> PASSWORD;
    // The pad's origin on the screen with the item close-up at its normal scale.
    static constexpr float PAD_X = 70.0f;
    static constexpr float PAD_Y = 442.0f;
    static constexpr float PAD_SIZE = 500.0f;
    static constexpr float CAPTURE_DISTANCE = 50.0f;
    static constexpr float KEY_REST_Y = 266.0f;
    static constexpr float KEY_SLIDE_BASE_Y = 274.18f;
    static constexpr float KEY_OPEN_DISTANCE = 30.0f;
    static constexpr int PROMPT_SENTENCE = 85;
    static constexpr int ERROR_SENTENCE = 86;

    static SmartPhone* createWithItemType(ItemType type);
    bool initWithItemType(ItemType type);
    bool canMix() override;
    void mix() override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void update(float dt) override;

    void setupButton(engine::ui::Widget* button);
    engine::ui::Widget* getNextButton();
    int getPatternCount() const;
    static float getAngle(const engine::Vec2& a, const engine::Vec2& b);
    void showErrorMessage();
    void unlock();
    void openKey();
    void action();

    engine::Node* root = nullptr;
    engine::Node* disp = nullptr;
    engine::Node* lockDisp = nullptr;
    engine::Node* key = nullptr;
    engine::Vec2 swipeStart;
    std::array<int, POINT_COUNT> password{};
    std::vector<engine::ui::Widget*> buttons;
    engine::ui::Widget* lastButton = nullptr;
    engine::ui::Text* label = nullptr;
    engine::Vec2 currentPoint;

protected:
    SmartPhone() = default;

private:
    void onPhoneTouch(engine::ui::Widget::TouchEventType type);
    void drawTo(const engine::Vec2& finger);
    // Connects a point: it stops taking touches and its ring fades in.
    void connect(engine::ui::Widget* button);
    static engine::Node* ringOf(engine::Node* button);
    static engine::Node* barOf(engine::Node* button);
};
