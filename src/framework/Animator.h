#pragma once
// Full-screen movies from the writable folder on top of the running scene, with input blocked for
// their length.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

class Animator : public engine::Node {
public:

    static Animator* getInstance();
    static void destroyInstance();

    // True when the music setting is not 0 and the file is in the writable folder.
    bool canShow(std::string name);
    void showMovie(const std::string& name, float duration);
    // Only on the title: ends the movie and goes to the play scene through a black fade.
    void stopVideo();

    // The video player widget on screen, or null.
    engine::Node* getMoviePlayer() const { return moviePlayer.get(); }

protected:
    Animator() = default;
    bool init() override;

    engine::RefPtr<engine::Node> moviePlayer;
};
