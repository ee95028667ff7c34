#pragma once
// The application delegate: the one object through which the engine hands the app its
// lifecycle. The host creates it once before the engine starts and then reports the launch and
// each trip to the background and back; all three handlers run on the main thread.
//
// The resource root (the folder that holds res/) and the writable folder are the host's to set
// before the launch; the launch adds the resource folders as search paths below that root.

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    static constexpr const char* WINDOW_NAME = "Tarnwick";

    AppDelegate() = default;
    ~AppDelegate() override = default;

    // RGBA 8 bits each, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    // The start state (StartState), screen and search paths, sprite sheets, the splash scene,
    // the asset packs. Never fails.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, cancels the notification, saves, pauses the music, saves the play
    // scene's counters when it runs.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, cancels the notification, resumes the music.
    void applicationWillEnterForeground() override;
};
