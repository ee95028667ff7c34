#pragma once
// The cameraman's bag (view 19), shut by its digit lock: solved, it opens once by itself and the
// fishing rod's tip (item 1095) inside is a pick-up; later a tap opens it again. The open bag's
// pictures go with the close-up.

#include "framework/LockedCloseUp.h"

class CameraManBag19 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CameraManBag19.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    ~CameraManBag19() override;
    static CameraManBag19* create();
    bool init() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CameraManBag19();

private:
    engine::ui::Widget* openObj = nullptr;
};
