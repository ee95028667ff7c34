#pragma once
// The back view's door once the diver has gone (view 28), leading out to the beach chair; it
// shows open once the parasol's float has burst (condition 2236).

#include "framework/EveningCloseUp.h"

class Door28 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Door28.csb";

    static Door28* create();
    ~Door28() override;
    bool init() override;
    void loadLayer() override;

protected:
    Door28() = default;

private:
    engine::ui::Widget* openPicture = nullptr;
};
