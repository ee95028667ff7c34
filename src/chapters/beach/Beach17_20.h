#pragma once
// The beach, four walls: front (view 17: the venue, the hammock, Santa and the parasol), right
// (view 18: the boat, the cottage, the table and the pitching machine), back (view 20: the bar,
// the sand floor, the parasol and the woman on her beach chair) and left (view 19: the girl with
// the ball, the cameraman, the cooler box and the red sign). It holds no puzzle: its spots push
// the close-ups chosen by progress at the tap, its pictures are redrawn from progress each time
// it is on top again, and three dolphins jump in the left wall's sea without end.

#include "chapters/beach/DolphinJumps.h"
#include "framework/RoomLayer.h"

class Beach17_20 : public RoomLayer {
public:
    static constexpr const char* LAYER_NAME = "Beach17_20.csb";
    static constexpr DolphinJumps::Form DOLPHIN_JUMP = {.frameInterval = 0.6f, .rise = 40.0f, .fadeIn = 0.2f,
                                                        .fadeOut = 0.1f};
    static constexpr int DOLPHINS = 3;

    static Beach17_20* create();
    void loadLayer() override;
    // The dolphins start once, with the room, and restart themselves.
    void moveObject() override { action(); }
    void action();

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Front wall (view 17).
    engine::ui::Widget* bokushi17 = nullptr;
    engine::ui::Widget* cheers17 = nullptr;
    engine::ui::Widget* close17 = nullptr;
    engine::ui::Widget* fishingRod17 = nullptr;
    engine::ui::Widget* hammock17 = nullptr;
    engine::ui::Widget* mermaid_down17 = nullptr;
    engine::ui::Widget* open17 = nullptr;
    engine::ui::Widget* police17 = nullptr;
    engine::ui::Widget* rakugaki17 = nullptr;
    engine::ui::Widget* toolbox17 = nullptr;
    engine::ui::Widget* left_man17 = nullptr;
    engine::ui::Widget* right_woman17 = nullptr;
    engine::ui::Widget* write17 = nullptr;
    engine::ui::Widget* church17 = nullptr;
    engine::ui::Widget* sign17 = nullptr;
    engine::ui::Widget* left17 = nullptr;
    engine::ui::Widget* parasol17 = nullptr;

    // Right wall (view 18).
    engine::ui::Widget* waiter18 = nullptr;
    engine::ui::Widget* fishing18 = nullptr;
    engine::ui::Widget* man18 = nullptr;
    engine::ui::Widget* boat18 = nullptr;
    engine::ui::Widget* pitching18 = nullptr;
    engine::ui::Widget* table18 = nullptr;
    engine::ui::Widget* cottage18 = nullptr;
    engine::ui::Widget* surfboard_woman18 = nullptr;
    engine::ui::Widget* scissors18 = nullptr;

    // Left wall (view 19).
    engine::ui::Widget* girl_empty19 = nullptr;
    engine::ui::Widget* girl19 = nullptr;
    engine::ui::Widget* ball19 = nullptr;
    engine::ui::Widget* scoop19 = nullptr;
    engine::ui::Widget* camera19 = nullptr;
    engine::ui::Widget* shoose19 = nullptr;
    engine::ui::Widget* ukiwa19 = nullptr;
    engine::ui::Widget* girl_touch19 = nullptr;
    engine::ui::Widget* sign_red19 = nullptr;
    engine::ui::Widget* cameraman19 = nullptr;
    engine::ui::Widget* coolerbox19 = nullptr;
    engine::ui::Widget* iruka19[DOLPHINS] = {};

    // Back wall (view 20).
    engine::ui::Widget* safer20 = nullptr;
    engine::ui::Widget* bonbe20 = nullptr;
    engine::ui::Widget* camera20 = nullptr;
    engine::ui::Widget* pug20 = nullptr;
    engine::ui::Widget* shaker20 = nullptr;
    engine::ui::Widget* surf20 = nullptr;
    engine::ui::Widget* turtle20 = nullptr;
    engine::ui::Widget* waiter20 = nullptr;
    engine::ui::Widget* floor20 = nullptr;
    engine::ui::Widget* bar20 = nullptr;
    engine::ui::Widget* parasol20 = nullptr;
    engine::ui::Widget* chair20 = nullptr;
    engine::ui::Widget* woman20 = nullptr;
    engine::ui::Widget* yadokari20 = nullptr;

protected:
    Beach17_20();
    void setupWalls() override;
};
