#pragma once
// The opening of the night town: three picture panels, each panned and replaced under a black
// fade, with a skip button; its end darkens the screen over the return to the room, shows the
// tutorial pages and records condition 2124.

#include "framework/PictureOpening.h"

class Opening1 : public PictureOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening1.csb";

    static Opening1* create();
    bool init() override;

    void nextScene() override;
    using PictureOpening::close;
    // The closing, from the skip button or the last step; runs once.
    void close();

protected:
    Opening1() = default;

private:
    void start();
};
