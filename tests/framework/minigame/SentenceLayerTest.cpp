// The story text window: sections, typing speed by language, taps during typing, between pages,
// between sections and at the end.

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/GameManager.h"
#include "framework/SentenceLayer.h"
#include "framework/minigame/MiniGameFixture.h"

namespace {

// Opens the text window on the play scene, steps the clock and calls onTouchBegan() for taps.
// Progress is read from label opacity, so a check depends on the time since the window opened or
// was last tapped. A text splits into sections at the separator and into pages at "@\n". The
// window is held by play alone, and closing removes it, so a test that reads it afterwards needs a
// RefPtr first.
class SentenceLayerTest : public minigametest::MiniGameTest {
protected:
    SentenceLayer* open(const std::string& text, const std::string& separator = "|") {
        SentenceLayer* window = SentenceLayer::createWithText(text, separator);
        EXPECT_NE(window, nullptr);
        play->addChild(window);
        return window;
    }
    // Counts labels at full opacity over all pages of the section. A label part way through a fade
    // is left out, so the count drops as fading starts.
    static int shown(PageLayer* section) {
        int count = 0;
        for (const auto& page : section->getLabel())
            for (auto* label : page) count += label->getOpacity() == 255;
        return count;
    }
};

TEST_F(SentenceLayerTest, SectionsComeFromTheSeparator) {
    struct Case {
        std::string text;
        size_t sections;
    };
    for (const Case& c : std::vector<Case>{{"abc", 1}, {"ab|cd|ef", 3}, {"ab@\ncd|ef", 2}}) {
        SCOPED_TRACE(c.text);
        SentenceLayer* window = open(c.text);
        EXPECT_EQ(window->getSections().size(), c.sections);
        EXPECT_EQ(window->getOpacity(), 191);
        EXPECT_EQ(window->getContentSize(), engine::Size(640, 300));
        EXPECT_EQ(window->getNextMark()->getTitleText(), "▽");
        EXPECT_FALSE(window->getNextMark()->isTouchEnabled());
        window->removeFromParent();
    }
}

TEST_F(SentenceLayerTest, CharactersAppearEveryTwentiethOfASecondOrEveryTenthByLanguage) {
    struct Case {
        engine::LanguageType language;
        float interval;
    };
    const std::vector<Case> cases = {{engine::LanguageType::ENGLISH, 0.05f},  {engine::LanguageType::ARABIC, 0.05f},
                                     {engine::LanguageType::JAPANESE, 0.1f},  {engine::LanguageType::KOREAN, 0.1f},
                                     {engine::LanguageType::CHINESE, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        engine::Device::setLanguage(c.language);
        // Twenty letters outlast the samples: five are shown at the last one, so the page is still
        // typing throughout.
        SentenceLayer* window = open(std::string(20, 'a'));
        EXPECT_FLOAT_EQ(window->getTypingInterval(), c.interval);
        PageLayer* section = window->getSections().at(0);
        seconds(0.15);
        EXPECT_EQ(shown(section), 0);
        seconds(0.1);
        EXPECT_EQ(shown(section), 1) << "the first step after 0.2 s";
        // Only the later steps depend on the language: four of them take 0.2 s at 0.05 and 0.4 s
        // at 0.1, and bring the count from 1 to 5.
        seconds(4 * c.interval);
        EXPECT_EQ(shown(section), 5);
        window->removeFromParent();
    }
}

TEST_F(SentenceLayerTest, TapsCompleteThePageThenGoOnThenSlideThenClose) {
    SentenceLayer* window = open("abcdef@\nxy|z");
    EXPECT_FALSE(play->header->isVisible()) << "the bars are hidden while the window is open";
    PageLayer* first = window->getSections().at(0);
    seconds(0.3);
    ASSERT_GT(shown(first), 0);

    window->onTouchBegan();  // typing: the page at once
    EXPECT_FALSE(window->isTyping());
    seconds(0.5);
    EXPECT_EQ(shown(first), 6);
    EXPECT_GT(window->getNextMark()->getOpacity(), 0) << "blinking";

    window->onTouchBegan();  // page complete: typing goes on
    EXPECT_EQ(window->getNextMark()->getOpacity(), 0);
    EXPECT_TRUE(window->isTyping());
    seconds(0.5);
    EXPECT_EQ(shown(first), 8);
    EXPECT_TRUE(first->isFinishAnimete());
    EXPECT_FALSE(window->isTyping());

    // The probe counts touches sent with tap(), which input blocks can stop; the direct
    // onTouchBegan() calls go straight to the window.
    auto* probe = addProbe();
    window->onTouchBegan();  // section finished: slide
    EXPECT_EQ(window->getCurrentSection(), 1);
    tap();
    EXPECT_EQ(probe->began, 0) << "blocked for 0.5 s";
    // At 0.8 s the 0.5 s block and the fades are over, but section 1 has not begun to type. The
    // next three checks need that gap.
    seconds(0.8);
    EXPECT_EQ(shown(first), 0);
    tap();
    EXPECT_EQ(probe->began, 1);
    PageLayer* second = window->getSections().at(1);
    EXPECT_EQ(shown(second), 0) << "typing resumes 1 s after the slide";
    seconds(0.3);
    EXPECT_EQ(shown(second), 1);
    EXPECT_TRUE(second->isFinishAnimete());

    engine::RefPtr<SentenceLayer> keep(window);  // the parent held the only other reference
    window->onTouchBegan();  // last page of the last section: close
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Closing ends between 0.45 s and 0.55 s after the tap. Input and header come back then,
    // though the window left its parent at once.
    seconds(0.45);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(play->header->isVisible());
    seconds(0.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(play->header->isVisible());
}

TEST_F(SentenceLayerTest, AnEmptyTextClosesOnTheFirstTap) {
    SentenceLayer* window = open("");
    seconds(0.3);
    EXPECT_FALSE(window->isTyping());
    engine::RefPtr<SentenceLayer> keep(window);
    window->onTouchBegan();
    EXPECT_EQ(window->getParent(), nullptr);
    seconds(0.6);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(SentenceLayerTest, TheSlideFadesLaterCharactersFirstByPageAndPlace) {
    engine::Device::setLanguage(engine::LanguageType::ENGLISH);
    SentenceLayer* window = open("abcd@\nef|z");
    PageLayer* first = window->getSections().at(0);
    // The tap must find page 0 complete. During typing it would only finish that page, and page 1
    // would stay untyped.
    seconds(1.0);
    window->onTouchBegan();  // page 0 complete: go on
    seconds(1.0);
    ASSERT_TRUE(first->isFinishAnimete());
    ASSERT_EQ(shown(first), 6);

    window->onTouchBegan();
    // Six labels: label j of page p waits 0.5 - (p + 1) * (0.5 / 6) * j, then fades over 0.2 s.
    struct Case {
        size_t page, index;
        bool fading;
    };
    const std::vector<Case> cases = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {0, 3, true},
                                     {1, 0, false}, {1, 1, true}};
    // The waits are 0.5, 0.417, 0.333 and 0.25 s on page 0, and 0.5 and 0.333 s on page 1.
    // Sampling at 0.375 s lies midway between 0.333 and 0.417, so a frame's drift changes no case.
    seconds(0.375);
    const auto labels = first->getLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.index));
        const int opacity = labels.at(c.page).at(c.index)->getOpacity();
        if (c.fading) {
            EXPECT_LT(opacity, 255);
        } else {
            EXPECT_EQ(opacity, 255);
        }
    }
    // Now 0.725 s in, just past the longest wait of 0.5 s plus the 0.2 s fade.
    seconds(0.35);
    EXPECT_EQ(shown(first), 0);
}

TEST_F(SentenceLayerTest, TheMarkBlinksSlowerAfterTypingThanAfterATap) {
    struct Case {
        const char* name;
        bool tapDuringTyping;
        double period;  // fade-in 0.3 s, then fade-out 0.5 s or 0.2 s
    };
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);  // a step every 0.1 s
    for (const Case& c : std::vector<Case>{{"typed", false, 0.8}, {"tapped", true, 0.5}}) {
        SCOPED_TRACE(c.name);
        SentenceLayer* window = open("abcdefgh@\nx");
        engine::ui::Button* mark = window->getNextMark();
        if (c.tapDuringTyping) {
            seconds(0.25);
            window->onTouchBegan();
        } else {
            // The step that finds the page complete starts the blink.
            for (int i = 0; i < 120 && window->isTyping(); ++i) frames(1);
            // Stepping by single frames fixes the blink's start to within one frame. If typing
            // never stops, the cap of 120 frames ends the loop and this fails.
            ASSERT_FALSE(window->isTyping());
            ASSERT_EQ(shown(window->getSections().at(0)), 8);
        }
        seconds(0.3);
        EXPECT_GE(mark->getOpacity(), 230);
        seconds(c.period - 0.3 - 0.04);
        EXPECT_GT(mark->getOpacity(), 0);
        // This is 0.02 s into the next cycle. With the 0.5 s period the typed case would be 0.32 s
        // into its second cycle here, near full opacity, so the check tells the two periods apart.
        seconds(0.06);
        EXPECT_LT(mark->getOpacity(), 60) << "the next fade-in has just begun";
        window->removeFromParent();
    }
}

}  // namespace
