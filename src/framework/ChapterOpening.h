#pragma once
// The openings of the chapters after the first: the three picture panels, started only by a tap
// on the first one (from 1 s after creation, once), with the skip button shown from that tap.
// Their end records the opening's condition first (or, where the Form says so, under the black
// just before the pop) and gives the header, the footer and the memo pad back. Each opening
// differs only by its Form.

#include "framework/PictureOpening.h"

class ChapterOpening : public PictureOpening {
public:
    struct Form {
        const char* file;
        // Panel 1's band pictures.
        const char* topBar;
        const char* bottomBar;
        // The band names dressed with panel 2 and with panel 3.
        const char* afterFirst;
        const char* afterSecond;
        int seenCondition;
        // Recorded under the black, just before the opening is popped, instead of in the end step.
        bool seenAtPop = false;
    };

    bool init() override;
    void nextScene() override;
    using PictureOpening::close;
    // The closing, from the skip button or the last step; runs once.
    void close();

    const Form opening;

protected:
    explicit ChapterOpening(const Form& form) : opening(form) {}

private:
    // 1 s after creation: the first panel starts taking its tap.
    void waitForTap();
    void start();
};
