/*
 * Builds the tutorial overlay: init loads the pages through PagesOverlay, swaps in captions when
 * the language is not Japanese, and prepares the skip button before touches are bound. A missing
 * skip or touch node makes init fail. Leaving early goes through the skip handler, which ends in
 * the inherited finish.
 */
#include "ui/TutorialLayer.h"

#include "app/NativeLauncher.h"
#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/core/TextMetrics.h"
#include "engine/io/SceneReader.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"

namespace {

constexpr int FIRST_CAPTION = 44;
constexpr int SKIP_SENTENCE = 48;
constexpr float SKIP_DELAY = 2.0f;
constexpr float SKIP_FADE = 1.0f;
constexpr float SKIP_END = 0.5f;

}  // namespace

TutorialLayer* TutorialLayer::create() { return engine::finishCreate(new TutorialLayer()); }

bool TutorialLayer::init() {
    // Alpha 0 keeps the scene underneath visible.
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    const std::string file = Constants::TutorialLayer::NAME;
    // The pages count as seen once they are made, read or skipped.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
    pictureHolders = {Constants::TutorialLayer::SWIPE, Constants::TutorialLayer::MEMO, Constants::TutorialLayer::HINT};
    if (!loadPages(file, pictureHolders)) return false;
    if (!FrameworkCommon::isJapanese()) localize();

    skip = engine::SceneReader::findNode<engine::ui::Button>(root, "skip", file);
    auto* touchWidget = engine::SceneReader::findNode<engine::ui::Widget>(root, "touch", file);
    if (!skip || !touchWidget) return false;
    skip->setOpacity(0);
    // Skip is invisible for 2 seconds and fully shown after 3.
    skip->runAction(engine::Sequence::create(engine::DelayTime::create(SKIP_DELAY), engine::FadeIn::create(SKIP_FADE)));

    auto* sentences = SentenceManager::getInstance();
    std::string title = sentences->getSentence(SKIP_SENTENCE);
    skip->setTitleFontName(sentences->getFontName());
    skip->setTitleText(title);
    float width = engine::TextMetrics::measure(title, sentences->getFontName(), skip->getTitleFontSize()).width;
    // Half the title's width is taken off so that a longer translation moves the button further
    // left: a title 100 wide puts x 70 short of the design width.
    skip->setPosition(engine::Vec2(FrameworkCommon::DESIGN_WIDTH - width / 2.0f - 20.0f,
                                   FrameworkCommon::DESIGN_HEIGHT - NativeLauncher::getFrameOutHeight() - 100.0f));

    setWidgetEvent(skip, [this] {
        // Touches are blocked for the same 0.5 seconds that finish is given, so a second tap
        // cannot skip again.
        GameManager::getInstance()->createTouchBlockLayer(SKIP_END);
        stopAllActions();
        finish(SKIP_END);
    });
    bindTouch(touchWidget);
    return true;
}

void TutorialLayer::localize() { localizePages(FIRST_CAPTION, true); }
