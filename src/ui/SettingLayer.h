#pragma once
// The settings panel over the open menu: three on/off rows, music ("bgm"), effects ("se") and
// vibration ("vib"). A tap on a row flips its stored setting at once; close removes the panel.

#include <string>

#include "engine/ui/Widget.h"
#include "framework/BaseLayer.h"

class SettingLayer : public BaseLayer {
public:
    ~SettingLayer() override;
    static constexpr const char* LAYER_NAME = "SettingLayer.csb";
    static constexpr const char* VIB = "vib";
    // The knob's place in its row.
    static constexpr float KNOB_ON_X = 143.0f;
    static constexpr float KNOB_OFF_X = 55.0f;
    static constexpr float KNOB_Y = 61.5f;

    static SettingLayer* create();
    using BaseLayer::init;
    bool init() override;
    void update(float seconds) override;

    // Whether the row's setting is on; false for any other key.
    static bool getFlg(const std::string& key);
    // Flips the row's setting; any other key: nothing.
    static void setFlg(const std::string& key);
    void setupButton(engine::ui::Widget* row);

    int rowCount = 0;
    engine::ui::Widget* se = nullptr;
    engine::ui::Widget* bgm = nullptr;
    engine::ui::Widget* vib = nullptr;
    engine::Node* root = nullptr;

protected:
    SettingLayer();

    void toggle(engine::ui::Widget* row);
};
