#pragma once
// The escape sequence that ends a chapter: the close-up's view zooms in while a black overlay
// covers the whole play scene, header and footer included, and the music fades; once black, the
// interstitial request is made and, 0.5 s later, a new play scene replaces the running one through
// a white fade. The new scene chooses its room from the progress the chapter has just completed.

namespace engine {
class Node;
}

class ChapterEscape {
public:
    static constexpr float MUSIC_FADE = 5.0f;
    static constexpr float AD_WAIT = 0.5f;
    static constexpr float SCENE_FADE = 2.0f;
    static constexpr const char* OVERLAY_NAME = "escape_overlay";

    struct Timing {
        float zoomScale;
        float zoomTime;
        float zoomRate;
        // Before the overlay starts to fade in.
        float overlayWait = 0.0f;
        float overlayFade;
        // Black before the interstitial request.
        float overlayHold;
    };

    // Starts the sequence on the running play scene; the zoom runs on the view. Nothing (logged)
    // without a play scene.
    static void play(engine::Node* view, const Timing& timing);
};
