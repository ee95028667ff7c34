#pragma once
// The practice room played once before the story: two walls, a locked box, a corn that the
// assembled driver works on and a door. Coach marks lead the player through it; the door or the
// skip button completes condition 2001 and restarts the play scene into the first chapter.

#include "framework/ObjectLayer.h"

class TutorialRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialRoom.csb";
    static constexpr const char* PICTURES = "Tutorial.plist";
    static constexpr int SKIP_Z = 200;
    static constexpr float SKIP_BELOW_TOP = 100.0f;
    static constexpr float FIRST_MARK_DELAY = 1.0f;
    static constexpr float ARROW_DELAY = 1.5f;
    static constexpr float ZOOM_TIME = 3.0f;
    static constexpr float ZOOM_SCALE = 2.0f;
    static constexpr float ESCAPE_MUSIC_FADE = 3.0f;
    static constexpr float WHITE_WAIT = 1.0f;
    static constexpr float WHITE_FADE = 2.0f;
    static constexpr float SCENE_FADE = 2.0f;
    static constexpr float SKIP_BLOCK = 4.0f;
    static constexpr float BLACK_FADE = 3.0f;
    static constexpr float BLACK_WAIT = 1.0f;

    static TutorialRoom* create();
    ~TutorialRoom() override;
    void update(float dt) override;
    bool init() override;
    void loadLayer() override;

    // The top-right skip button on the play scene's main layer.
    void setupSkipButton();
    // Out through the door.
    void escape();
    // Out through the skip button.
    using ObjectLayer::close;
    void close();

    engine::ui::Widget* corn = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* box = nullptr;
    // Set when the player opened a close-up from the room.
    bool openedCloseUp = false;
    // Set once the tutorial is ending, so a second tap in the same frame ends it once.
    bool ending = false;

protected:
    TutorialRoom() = default;

private:
    void tapDoor();
};
