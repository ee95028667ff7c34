#pragma once
// The tutorial's step counter; the rest of the tutorial text comes with the chapter.

class TutorialSentence {
public:
    // Steps of the tutorial done so far; the play scene shows the tutorial room's right arrow
    // only from step 2 on.
    static int count;
};
