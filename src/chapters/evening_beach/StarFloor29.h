#pragma once
// The star on the sand of the evening beach's front (view 29), where the mermaid sits until the
// beach chair has been held brown (condition 2238).

#include "framework/EveningCloseUp.h"

class StarFloor29 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "StarFloor29.csb";

    static StarFloor29* create();
    bool init() override;
    void loadLayer() override;

    engine::ui::Widget* mermaid = nullptr;

protected:
    StarFloor29() = default;
};
