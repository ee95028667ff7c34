#pragma once
// The main layer of the title scene. It fades its pictures in and waits for one tap on "fade":
// before the story is cleared (condition 2002) the tap leaves for the play scene, through the
// title movie when it can be shown; afterwards it opens the select panel (restart, continue,
// mini-games). Every way out leads to the play scene.
//
// After a previous scene the cover is gone at 4.0 s, the name is in at 7.0 s and the tap is taken
// from 7.4 s (7.2 s once the follow pop-up was closed on an earlier visit).

#include <functional>
#include <string>

#include "engine/base/Color3B.h"
#include "framework/Scene.h"

namespace engine::ui {
class Button;
class ImageView;
class Widget;
}  // namespace engine::ui

class BaseLayer;

class TitleScene : public Vesk::Scene {
public:
    static constexpr const char* MOVIE = "title.mp4";
    static constexpr float MOVIE_LENGTH = 29.0f;
    static constexpr int MINIGAME_COUNT = 4;
    static constexpr int SELECT_COUNT = 3;

    static TitleScene* create();
    ~TitleScene() override;

    bool init() override;
    void createButtons();
    void fadeImages();
    void showSelect();
    void showMinigame();
    void showRestart();
    // Leaves for the scene type: white overlay and fade, or the movie and a black fade.
    void sceneTransition(int type);
    // Fires on the end of a touch on the widget; GameManager::isTouch is not consulted.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

    bool isSkipMovie() const { return skipMovie; }
    BaseLayer* getOverlay() const { return overlay; }

protected:
    TitleScene() = default;
    void startOpening();
    void showLineAtIfWanted();
    void leave(int type, const engine::Color3B& color);
    // Unless the language is Japanese: the button's normal picture becomes `file`.
    static void localize(engine::ui::Button* button, const std::string& file);

    engine::ui::ImageView* name = nullptr;
    engine::ui::ImageView* title = nullptr;
    engine::ui::ImageView* titleChange = nullptr;
    engine::ui::ImageView* challenge = nullptr;
    engine::ui::ImageView* obj = nullptr;
    engine::ui::ImageView* fade = nullptr;
    engine::ui::ImageView* titleBack = nullptr;
    engine::Node* select = nullptr;
    engine::Node* minigame = nullptr;
    engine::Node* restart = nullptr;
    engine::ui::Button* selectButtons[SELECT_COUNT] = {};
    engine::ui::Button* minigameButtons[MINIGAME_COUNT] = {};
    engine::ui::Button* minigameClose = nullptr;
    engine::ui::Button* restartTitle = nullptr;
    engine::ui::Button* restartYes = nullptr;
    engine::ui::Button* restartNo = nullptr;
    BaseLayer* overlay = nullptr;

    // Set when a mini-game is chosen: the way out then skips the movie.
    bool skipMovie = false;
    // A main layer existed when this title was built (always so after another scene).
    bool followsScene = false;
};
