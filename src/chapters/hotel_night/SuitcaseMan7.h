#pragma once
// The man's suitcase behind the lounge door: its digit lock (SuitcaseManInput7) keeps it shut;
// once solved it opens by itself the first time and with a tap on later visits, and holds the
// corkscrew (item 1040) the bath's faucet needs.

#include "framework/CloseUpLayer.h"

class SuitcaseMan7 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseMan7.csb";
    static constexpr int CORKSCREW = 1040;
    static constexpr int LOCK_SOLVED = 2032;
    static constexpr int OPENED = 2033;
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseMan7* create();
    ~SuitcaseMan7() override = default;
    void update(float) override {}
    bool init() override;
    void loadLayer() override;

    void open();

protected:
    SuitcaseMan7() = default;

private:
    void tapSuitcase();

    engine::ui::Widget* item = nullptr;
    engine::ui::Widget* openWidget = nullptr;
    engine::ui::Widget* touch = nullptr;
};
