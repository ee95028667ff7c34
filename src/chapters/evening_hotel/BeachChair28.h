#pragma once
// The beach chair outside the back view's door (view 28): its parasol is reached from it until
// the float bursts (condition 2236); after that it shows open, with the bonus collectible 1208.

#include "framework/EveningCloseUp.h"

class BeachChair28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "BeachChair28.csb";

    static BeachChair28* create();
    ~BeachChair28() override;
    bool init() override;
    void loadLayer() override;

protected:
    BeachChair28() = default;

private:
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* openPicture = nullptr;
    engine::ui::Widget* flower = nullptr;
    engine::Node* obj = nullptr;
    engine::Node* obj1 = nullptr;
};
