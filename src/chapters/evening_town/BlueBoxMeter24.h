#pragma once
// The meter lock of the blue box (view 24): three meter buttons, each stepping through states 1
// to 6 (6 goes back to 1), tinted yellow in state 4. The buttons are linked: a press on "1" or
// "3" also steps "2", a press on "2" also steps "1" and "3". Every opening starts from the start
// states. Its skip button "gameSkip" asks whether to skip; Yes solves it at once. While it is on
// top the menu's hint button serves the meter (incentive) instead of showing a hint.

#include <array>
#include <vector>

#include "engine/base/Color3B.h"
#include "framework/BarLock.h"

class BlueBoxMeter24 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "BlueBoxMeter24.csb";
    static constexpr int BUTTONS = 3;
    static constexpr int PICTURES = 6;
    static constexpr int WRAP_TO = 1;
    static constexpr int YELLOW_STATE = 4;
    static constexpr float TABLET_DROP = 100.0f;
    // The skip question: the two sentences one after the other.
    static constexpr int SKIP_SENTENCE_1 = 83;
    static constexpr int SKIP_SENTENCE_2 = 84;
    static const engine::Color3B YELLOW;
    static const engine::Color3B WHITE;

    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; every opening starts them again from DEFAULT_BAR_LIST.
    static std::vector<int> currentBarList;
    // Presses on the lock; a new game sets it back to 0.
    static int count;
    // A skip was accepted and waits for incentive().
    static bool ClearFlg;

    static BlueBoxMeter24* create();
    bool init() override;

    // True while the skip button "gameSkip" is visible (from the build on).
    bool canShowHint();
    // With a skip pending: clears it and solves the lock; otherwise nothing.
    void incentive();

    engine::ui::Widget* gameSkip = nullptr;

protected:
    BlueBoxMeter24();
    ~BlueBoxMeter24() override;

    void press(engine::ui::Button* button, engine::Node* pictures) override;
    // One button to its next state, with the state's tint.
    void stepMeter(engine::ui::Button* button);
    void showSkipDialog();

    std::array<engine::ui::Button*, BUTTONS> meters{};
};
