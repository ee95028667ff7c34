#pragma once
// The two-view tutorial room played before the story. So far only what the play scene needs: the scene file and its views; the chapter
// fills in the objects.

#include "framework/ObjectLayer.h"

class TutorialRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialRoom.csb";

    static TutorialRoom* create();
    bool init() override;

protected:
    TutorialRoom() = default;
};
