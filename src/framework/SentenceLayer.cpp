/*
 * Types a text section by section, driven by a repeating timer and by taps. setText() turns the
 * text into pages and starts the timer; update() types the page at currentSection until it pauses
 * or ends, then stops the timer and blinks the mark. A tap completes the page, restarts the timer,
 * slides to the next section or closes the window. Opening hides the play scene's buttons, and the
 * close shows them again through an action on the main layer.
 */
#include "framework/SentenceLayer.h"

#include "data/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"

namespace {

const char* const TYPING = "SentenceLayer.typing";
constexpr float FAST_TYPING = 0.05f;
constexpr float NEXT_MARK_X = 0.8f;
constexpr float NEXT_MARK_Y = 150.0f;
constexpr float TEXT_RAISE = 100.0f;
constexpr uint8_t WINDOW_OPACITY = 191;
constexpr float SLIDE_SPAN = 0.5f;
constexpr float SLIDE_BLOCK = 0.5f;
constexpr float SLIDE_TYPING_DELAY = 1.0f;
constexpr float CLOSE_DELAY = 0.5f;

}  // namespace

SentenceLayer::SentenceLayer() : winSize(engine::Director::getInstance()->getWinSize()) {}

SentenceLayer* SentenceLayer::createWithText(const std::string& text, const std::string& separator) {
    return engine::finishCreate(new SentenceLayer(), &SentenceLayer::initWithText, text, separator);
}

bool SentenceLayer::initWithText(const std::string& text, const std::string& separator) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 255))) return false;
    switch (engine::Device::getLanguage()) {
        case engine::LanguageType::JAPANESE:
        case engine::LanguageType::KOREAN:
        case engine::LanguageType::CHINESE: break;
        // The three languages above keep the default 0.1 s per step; others type twice as fast.
        default: typingInterval = FAST_TYPING;
    }
    nextMark = createButton(engine::Vec2(NEXT_MARK_X * winSize.width, NEXT_MARK_Y), NEXT_MARK, [] {});
    nextMark->setTitleFontName(NEXT_MARK_FONT);

    textLayer = engine::Layer::create();
    textLayer->setPositionY(textLayer->getPositionY() + TEXT_RAISE);
    addChild(textLayer);

    setOpacity(WINDOW_OPACITY);
    setContentSize(engine::Size(FrameworkCommon::DESIGN_WIDTH, 300));
    setSwallowTouches(false);
    setText(text, separator);
    GameManager::getInstance()->hiddenButtons();
    return true;
}

// Pages are stacked at the same place and a failed one is skipped, so currentSection counts built
// pages, not pieces of the text. Sections already present are kept and the new ones follow them.
void SentenceLayer::setText(const std::string& text, const std::string& separator) {
    for (const std::string& sectionText : Vesk::Common::splitString(text, separator)) {
        PageLayer* page = PageLayer::createWithText(sectionText);
        if (!page) {
            engine::log("SentenceLayer: a section could not be laid out");
            continue;
        }
        page->setPositionX(0);
        sections.pushBack(page);
        textLayer->addChild(page);
    }
    startTyping(fadeTime);
}

PageLayer* SentenceLayer::section() const {
    if (currentSection < 0 || currentSection >= static_cast<int>(sections.size())) return nullptr;
    return sections.at(static_cast<size_t>(currentSection));
}

// One timer exists under the TYPING key, so the old one is dropped first and the new delay takes
// effect; isTyping() looks for the same key.
void SentenceLayer::startTyping(float delay) {
    unschedule(TYPING);
    schedule([this](float dt) { update(dt); }, typingInterval, engine::Scheduler::REPEAT_FOREVER, delay, TYPING);
}

void SentenceLayer::stopTyping() { unschedule(TYPING); }

bool SentenceLayer::isTyping() const { return isScheduled(TYPING); }

void SentenceLayer::blinkNextMark(float fadeIn, float fadeOut) {
    nextMark->stopAllActions();
    nextMark->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(fadeIn), engine::FadeOut::create(fadeOut))));
}

void SentenceLayer::update(float) {
    PageLayer* page = section();
    if (!page) {
        stopTyping();
        return;
    }
    // Typing a step can change the page's state, so the running test comes after it. A page that
    // has stopped without being finished also ends the timer and waits for a tap.
    if (!page->isFinishAnimete()) page->runAnimation();
    if (!page->isRunningAnimete()) {
        stopTyping();
        blinkNextMark(fadeTime + 0.1f, 0.5f);
    }
}

// The page's state picks one of four cases: finished with a section left slides on; stopped but
// unfinished types on; finished and last closes the window; still typing completes the page at
// once. Without any section the tap only hides the mark.
void SentenceLayer::onTouchBegan() {
    nextMark->stopAllActions();
    nextMark->setOpacity(0);
    PageLayer* page = section();
    if (!page) return;
    const bool lastSection = currentSection + 1 >= static_cast<int>(sections.size());

    if (page->isFinishAnimete() && !lastSection) {
        runSlideAnimation();
    } else if (!page->isRunningAnimete()) {
        if (!page->isFinishAnimete()) {
            startTyping(typingInterval);
            return;
        }
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        // Run by the main layer because this window is removed below and its own actions would go
        // with it; the input block taken above has to be released 0.5 s later.
        if (Vesk::Scene* main = SceneManager::getInstance()->getMainLayer()) {
            main->runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY), engine::CallFunc::create([] {
                                                         auto* game = GameManager::getInstance();
                                                         game->endIgnoringInteractionEvents();
                                                         game->showButtons();
                                                     })));
        } else {
            engine::log("SentenceLayer: no main layer to end the close; ending it at once");
            GameManager::getInstance()->endIgnoringInteractionEvents();
        }
        // The caller may hold only the parent's reference.
        engine::RefPtr<SentenceLayer> keep(this);
        stopTyping();
        removeFromParent();
    } else {
        page->runAnimationAll();
        stopTyping();
        blinkNextMark(0.3f, fadeTime);
    }
}

void SentenceLayer::runSlideAnimation() {
    PageLayer* page = section();
    if (!page) return;
    const std::vector<PageLayer::Page> labels = page->getLabel();
    size_t total = 0;
    for (const auto& list : labels) total += list.size();
    // An empty section has nothing to fade and would make the step a division by zero.
    if (total > 0) {
        const float step = SLIDE_SPAN / static_cast<float>(total);
        for (size_t p = 0; p < labels.size(); ++p) {
            for (size_t j = 0; j < labels[p].size(); ++j) {
                // Later entries of a list leave first. One list of 10 gives a step of 0.05 s:
                // entry 0 waits 0.5 s, entry 9 waits 0.05 s. The list's position multiplies the
                // step, so with lists of 1 and 9 the last entry gives 0.5 - 2 * 0.05 * 8 = -0.3,
                // raised to 0.
                float wait = SLIDE_SPAN - static_cast<float>(p + 1) * step * static_cast<float>(j);
                if (wait < 0) wait = 0;
                labels[p].at(j)->runAction(
                    engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeOut::create(fadeTime)));
            }
        }
    }
    // Moved on before the timer starts, because update() types whatever section() returns. The 1 s
    // typing delay outlasts the slowest fade, 0.5 s of waiting plus 0.2 s.
    ++currentSection;
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_BLOCK);
    startTyping(SLIDE_TYPING_DELAY);
}

engine::ui::Button* SentenceLayer::createButton(const engine::Vec2& position, const std::string& title,
                                                std::function<void()> callback) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setTitleText(title);
    button->setTitleFontSize(static_cast<float>(buttonFontSize));
    button->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    button->setPosition(position);
    button->setOpacity(0);
    button->setTouchEnabled(false);
    FrameworkCommon::setWidgetEvent(button, std::move(callback), "SentenceLayer", FrameworkCommon::TapBlock::IGNORED);
    addChild(button);
    return button;
}
