#pragma once
// The host's hand at the venue (view 17), the end of the story: the ring (item 1102) laid in it
// shows the ring, zooms in while the screen turns black and the music fades, and leaves for the
// clear scene: through the ending movie and a black fade when the movie can be shown, else at
// once through a white fade. The ring's use, saved at once, is the ending's record; the clear
// scene records the story as cleared (condition 2002) on arrival, so an app ended anywhere in
// between finds the ring used and the story not cleared, and its play scene plays the ending
// again (UnfinishedSteps).

#include "framework/CloseUpLayer.h"

class BaseLayer;

class Hand17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Hand17.csb";
    static constexpr const char* MOVIE = "ending_movie.mp4";
    static constexpr float BLOCK = 7.0f;
    static constexpr float RING_FADE = 1.0f;
    static constexpr float RING_HOLD = 1.0f;
    static constexpr float ZOOM_TIME = 4.0f;
    static constexpr float ZOOM_SCALE = 1.1f;
    static constexpr float ZOOM_RATE = 2.0f;
    static constexpr float MUSIC_FADE = 5.0f;
    static constexpr float DARKEN = 4.0f;
    static constexpr float DARK_HOLD = 1.0f;
    static constexpr float MOVIE_LENGTH = 20.5f;
    static constexpr float MOVIE_WAIT = 19.0f;
    static constexpr float SCENE_FADE = 2.0f;

    static Hand17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override;
    bool canMix() override;

    // The ending from the ring laid in the hand, once: the ring's use (mix) and a start that finds
    // the ring used while the story is not cleared.
    void playEnding();
    // 2 s in: the zoom, the black overlay and the music's fade.
    void escape();
    // 7 s in, with the movie: it plays, and the clear scene follows 19 s later.
    void showMovie();

    BaseLayer* getOverlay() const { return overlay; }

protected:
    Hand17() = default;

private:
    void ending();

    engine::ui::Widget* touchWidget = nullptr;
    engine::ui::Widget* ring = nullptr;
    BaseLayer* overlay = nullptr;
    // Set when the ending starts: it runs once.
    bool ended = false;
};
