#pragma once
// A coach mark of the tutorial room: a transparent layer over the play scene that swallows every
// touch but those on its one shown panel, which the player reads and taps away. The five panels
// belong to sentences 35 to 39. The class also keeps the tutorial's step counter.

#include "data/SentenceManager.h"
#include "engine/base/Vector.h"
#include "engine/ui/Widget.h"
#include "framework/BaseLayer.h"

class TutorialSentence : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "TutorialSentence.csb";
    static constexpr int FIRST_SENTENCE = 35;
    static constexpr int PANELS = 5;
    // The panel that waits a second before it shows: the one created at step 4 (after the pick-up).
    static constexpr int WAITING_STEP = 4;
    static constexpr float WAIT = 1.0f;
    static constexpr float BLOCK = 1.5f;
    static constexpr float FADE_IN = 1.0f;
    static constexpr float LABEL_WAIT = 1.0f;
    static constexpr float LABEL_FADE = 0.2f;
    static constexpr float BLINK = 0.5f;
    static constexpr float DISMISS = 0.5f;
    static constexpr float HAND_WAIT = 1.5f;
    static constexpr float HAND_MOVE = 1.5f;
    static constexpr float HAND_FADE = 0.2f;

    // Steps of the tutorial: coach-mark layers created so far, plus one for the driver's combine;
    // 0 outside the tutorial. In memory only.
    static int count;

    static TutorialSentence* create();
    ~TutorialSentence() override;
    void update(float dt) override;
    bool init() override;

    // Shows the panel of the sentence, 35 to 39; another is logged and the layer leaves at once.
    void showLayer(SentenceManager::SentenceType type);
    // Creates a coach mark, adds it to the running play scene and shows the sentence's panel.
    static TutorialSentence* present(SentenceManager::SentenceType type);

    // Panels "1" to "5".
    engine::Vector<engine::ui::Widget*> panels;

protected:
    TutorialSentence() = default;

private:
    void placeHighlights();
    void loopHand(engine::Node* hand, const engine::Vec2& home, const engine::Vec2& target);
    void dismiss(engine::ui::Widget* panel);
    bool dismissing = false;
};
