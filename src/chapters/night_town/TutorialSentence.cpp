/*
 * Shows one coach mark at a time over the play scene and keeps the step counter the tutorial's
 * other classes test. A mark goes through present: creating it advances the counter and lines its
 * highlights up with the live buttons, then it is added to the main layer, and showLayer fades in
 * the panel of the given sentence. A tap on that panel fades it out and removes the whole layer.
 * Because creation itself moves the step, code that compares the counter must mind whether it
 * reads it before or after.
 */
#include "chapters/night_town/TutorialSentence.h"

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"

// In the usual course mark 35 makes this 1, mark 36 makes it 2, 37 makes it 3 and 38 makes it 4;
// the combine adds one, so the corn finds 5 and its mark 39 makes it 6.
int TutorialSentence::count = 0;

namespace {
constexpr float BELOW_HEADER = 150.0f;
constexpr float ABOVE_FOOTER = 150.0f;
constexpr float TABLET_SCALE = 0.75f;
constexpr float EASE_RATE = 2.0f;
const engine::Vec2 DRAG_TARGET(320.0f, 692.5f);
const engine::Vec2 USE_TARGET(320.0f, 662.5f);
}  // namespace

TutorialSentence* TutorialSentence::create() { return engine::finishCreate(new TutorialSentence()); }

TutorialSentence::~TutorialSentence() = default;

void TutorialSentence::update(float) {}

bool TutorialSentence::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) {
        engine::log("%s: the coach mark cannot be built without its scene file", LAYER_NAME);
        return false;
    }
    addChild(root);
    // Counted after the scene file has loaded, so a missing file does not move the tutorial on. It
    // also comes before showLayer, which therefore sees the new step.
    ++count;
    for (int i = 1; i <= PANELS; ++i) {
        // Panels are named from 1 but stored from 0, so panel "4" is panels.at(3).
        auto* panel = engine::SceneReader::findNode<engine::ui::Widget>(root, Vesk::Common::to_string(i), LAYER_NAME);
        if (!panel) return false;
        panels.pushBack(panel);
        TutorialSentence* self = this;
        setWidgetEvent(panel, [self, panel] { self->dismiss(panel); });
    }
    placeHighlights();
    return true;
}

// Moves the highlights of the second, fourth and fifth panels from their places in the scene file
// to where the buttons and item slots are on this screen. Without a running play scene they stay
// as the file has them.
void TutorialSentence::placeHighlights() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    ItemListLayer* bar = game->getItemListLayer();
    engine::Vec2 p0, p1;
    if (bar && bar->itemBtns.size() >= 2) {
        p0 = bar->itemBtns[0]->getPosition();
        p1 = bar->itemBtns[1]->getPosition();
    }
    float headerY = game->header->getPositionY();
    // The slots' height is worked out from the header, 150 below it; only x is taken from the item
    // buttons.
    float slotY = headerY - BELOW_HEADER;
    float scale = NativeLauncher::isTablet() ? TABLET_SCALE : 1.0f;

    if (engine::Node* fade = panels.at(1)->getChildByName("fade")) {
        fade->setPositionY(game->footer->getPositionY() + ABOVE_FOOTER);
        fade->setScale(game->leftButton->getScaleX());
    }
    engine::ui::Widget* drag = panels.at(3);
    engine::Node* dragFade = drag->getChildByName("fade");
    if (dragFade) {
        dragFade->setPosition(engine::Vec2(p0.x, slotY));
        dragFade->setScale(scale);
    }
    if (engine::Node* handle = drag->getChildByName("handle")) {
        handle->setPosition(engine::Vec2(p1.x, slotY));
        handle->setScale(scale);
    }
    if (dragFade) loopHand(drag->getChildByName("hand"), dragFade->getPosition(), DRAG_TARGET);
    engine::ui::Widget* use = panels.at(4);
    if (engine::Node* useFade = use->getChildByName("fade")) {
        useFade->setPosition(engine::Vec2(p0.x, slotY));
        useFade->setScale(scale);
        loopHand(use->getChildByName("hand"), useFade->getPosition(), USE_TARGET);
    }
}

// Repeats a hand gesture from home to target, one round taking 1.5 + 1.5 + 0.2 = 3.2 seconds. The
// lambda keeps its own copy of home, because the reference may not outlive this call.
void TutorialSentence::loopHand(engine::Node* hand, const engine::Vec2& home, const engine::Vec2& target) {
    if (!hand) return;
    hand->setPosition(home);
    engine::Node* moving = hand;
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(HAND_WAIT),
        engine::EaseInOut::create(engine::MoveTo::create(HAND_MOVE, target), EASE_RATE),
        engine::FadeOut::create(HAND_FADE), engine::CallFunc::create([moving, home] {
            // Put back while still faded out, so the jump home is not seen; without the opacity
            // reset the hand would stay invisible after the first round.
            moving->setPosition(home);
            moving->setOpacity(255);
        }))));
}

void TutorialSentence::showLayer(SentenceManager::SentenceType type) {
    // Sentence 35 gives index 0 and 39 gives 4; whatever falls outside that range has no panel.
    int index = type - FIRST_SENTENCE;
    if (index < 0 || index >= PANELS) {
        engine::log("TutorialSentence::showLayer: no panel for sentence %d", type);
        // Nothing to tap away: the layer must not stay and swallow every touch.
        removeFromParent();
        return;
    }
    // At step 4 touches are blocked for 1 + 1.5 = 2.5 seconds, otherwise for 1.5. Either way 1.5
    // seconds remain from the start of the fade-in, enough for the panel (1 s) and its text (done
    // at 1.2 s), so the mark cannot be tapped away unread.
    float delay = count == WAITING_STEP ? WAIT : 0.0f;
    GameManager::getInstance()->createTouchBlockLayer(delay + BLOCK);
    // A second copy of the panels, as the scene file lays it out; its panels stay as the file has them.
    if (engine::Node* copy = engine::SceneReader::createNodeWithFile(LAYER_NAME)) {
        copy->setName("copy");
        addChild(copy, -1);
    }
    engine::ui::Widget* panel = panels.at(static_cast<size_t>(index));
    panel->setVisible(true);
    panel->setOpacity(0);
    panel->setTouchEnabled(false);
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([panel, type] {
            panel->setTouchEnabled(true);
            panel->runAction(engine::EaseOut::create(engine::FadeIn::create(FADE_IN), EASE_RATE));
            auto* sentences = SentenceManager::getInstance();
            if (auto* label = dynamic_cast<engine::ui::Text*>(panel->getChildByName("label"))) {
                label->setFontName(sentences->getFontName());
                label->setString(sentences->getSentence(type));
                label->setOpacity(0);
                label->runAction(engine::Sequence::create(engine::DelayTime::create(LABEL_WAIT),
                                                          engine::FadeIn::create(LABEL_FADE)));
            }
            if (engine::Node* fade = panel->getChildByName("fade")) {
                // The blinking never ends, so it cannot be a step of the sequence; a callback
                // starts it as an action of its own.
                fade->runAction(engine::Sequence::create(engine::DelayTime::create(LABEL_WAIT), engine::CallFunc::create([fade] {
                    fade->runAction(engine::RepeatForever::create(
                        engine::Sequence::create(engine::FadeOut::create(BLINK), engine::FadeIn::create(BLINK))));
                })));
            }
        })));
}

void TutorialSentence::dismiss(engine::ui::Widget* panel) {
    // Two touches ending in one frame dismiss once.
    if (dismissing) return;
    dismissing = true;
    GameManager::getInstance()->createTouchBlockLayer(DISMISS);
    // Ends the endless blink, so the highlight does not go on flashing while the panel fades.
    if (engine::Node* fade = panel->getChildByName("fade")) fade->stopAllActions();
    panel->setTouchEnabled(false);
    panel->runAction(engine::EaseOut::create(engine::FadeOut::create(DISMISS), EASE_RATE));
    // The layer times its own end, so nothing runs on a node of it after it is gone.
    runAction(engine::Sequence::create(engine::DelayTime::create(DISMISS),
                                       engine::CallFunc::create([panel] { panel->setVisible(false); }),
                                       engine::RemoveSelf::create()));
}

// Returns null if the mark cannot be built. The layer is added before showLayer runs, because
// showLayer takes it off its parent again when the sentence has no panel.
TutorialSentence* TutorialSentence::present(SentenceManager::SentenceType type) {
    TutorialSentence* mark = create();
    if (!mark) return nullptr;
    if (Vesk::Scene* main = SceneManager::getInstance()->getMainLayer()) {
        main->addChild(mark);
    } else {
        engine::log("TutorialSentence: no play scene to show sentence %d on", type);
    }
    mark->showLayer(type);
    return mark;
}
