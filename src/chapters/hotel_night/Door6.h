#pragma once
// The balcony door (view 6). Locked, a tap knocks. Once the phone has unlocked it (2110), the
// first drawing opens it by itself (2112) and the close-up closes under a black fade; from then
// on a tap leads out to the balcony. The phone's cut-scene pushes this close-up too.

#include "framework/CloseUpLayer.h"

class Door6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Door6.csb";
    static constexpr float OPEN_WAIT = 2.5f;
    static constexpr float OPEN_FADE = 2.0f;
    static constexpr float CLOSE_WAIT = 1.5f;
    static constexpr float KNOCK_HIDE = 1.0f;

    static Door6* create();
    ~Door6() override;
    bool init() override;
    void update(float) override {}
    // The door from progress; the opening sequence the first time it is drawn unlocked.
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    // Pops this close-up under the black fade after a wait, only while it is on top.
    void close();

protected:
    Door6() = default;

private:
    void tapDoor();

    engine::ui::Widget* touchSpot = nullptr;
    engine::ui::Widget* open = nullptr;
};
