#pragma once
// Input blocking, the play scene's bars, the overlay flags, the latest touch point, the stage
// from progress, the "ConcentPlace" setting, one-shot particles and the tutorial pages. Every
// overlay goes onto SceneManager's main layer and every timed step runs there.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/core/Node.h"

class BaseLayer;

class GameManager : public engine::Node {
public:
    static constexpr const char* CONCENT_PLACE = "ConcentPlace";

    // While true, taps bound through BaseLayer::setWidgetEvent and GameScene::setWidgetEvent are
    // ignored.
    static bool isTouch;

    static GameManager* getInstance();
    static void destroyInstance();

    // The one shared block: raised unless it is up; the first end lifts it for everybody.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float duration);
    void endIgnoringInteractionEvents();
    // True while the shared block is up in the running scene; a block left in a replaced scene
    // counts as absent.
    bool isIgnoringInteractionEvents() const;

    // An independent block that removes itself after the duration.
    void createTouchBlockLayer(float duration);

    void hiddenButtons();
    void hiddenButtons(float duration);
    void showButtons();
    void setGameSceneTouchEnabled(bool flag);

    void showTutorialLayer();
    void showParticle(const engine::Vec2& point, const std::string& file, float scale, bool additive);

    // 1..6: the story chapters in order, then the bonus stage.
    int getStage();

    void setConcentPlace(const std::string& place);
    std::string getConcentPlace();

    bool isItemViewLayer() const { return itemViewLayer; }
    void setItemViewLayerFlg(bool flag) { itemViewLayer = flag; }
    bool isMenuLayer() const { return menuLayer; }
    void setMenuLayerFlg(bool flag) { menuLayer = flag; }
    bool isTutorialLayer() const { return tutorialLayer; }
    void setTutorialFlg(bool flag) { tutorialLayer = flag; }
    bool isHintViewLayer() const { return hintViewLayer; }
    void setHintViewFlg(bool flag) { hintViewLayer = flag; }

    // Written by the play scene's touch handlers on every touch, read by the drop tests.
    engine::Vec2 touchPoint;
    // True while the header and footer are hidden through this manager; also written directly by
    // the openings and the clear scene.
    bool buttonsHidden = false;

protected:
    GameManager() = default;
    bool init() override;

    bool itemViewLayer = false;
    bool menuLayer = false;
    bool tutorialLayer = false;
    bool hintViewLayer = false;
    // Held so that a block in a scene that has ended is simply no longer in the running scene.
    engine::RefPtr<BaseLayer> inputBlockLayer;
};
