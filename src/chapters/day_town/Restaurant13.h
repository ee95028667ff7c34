#pragma once
// The restaurant (view 13); its waiter's place is kept in memory only.
#include <string>

#include "framework/CloseUpLayer.h"
class Restaurant13 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Restaurant13.csb";
    static Restaurant13* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
    // "Center" or "Counter"; kept in memory only.
    static std::string WaiterPosition;
protected:
    Restaurant13() = default;
};
