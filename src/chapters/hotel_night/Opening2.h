#pragma once
// The opening of the hotel at night: the three picture panels of the chapter openings, started
// only by a tap on the first one (from 1 s after creation, once). Its end records condition 2125
// and gives the header, the footer and the memo pad back itself.

#include "framework/PictureOpening.h"

class Opening2 : public PictureOpening {
public:
    static constexpr const char* LAYER_NAME = "Opening2.csb";

    static Opening2* create();
    bool init() override;

    void nextScene() override;
    using PictureOpening::close;
    // The closing, from the skip button or the last step; runs once.
    void close();

protected:
    Opening2() = default;

private:
    // 1 s after creation: the first panel starts taking its tap.
    void waitForTap();
    void start();
};
