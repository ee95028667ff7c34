// The follow pop-up on the title: which devices see it, the link taps, and closing once for good.

#include <string>

#include "ShellFixture.h"
#include "app/LineAt.h"
#include "app/TitleScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using namespace shelltest;
using engine::Driver;

namespace {

LineAt* popupOf(TitleScene* title) {
    if (!title) return nullptr;
    for (engine::Node* child : title->getChildren())
        if (auto* popup = dynamic_cast<LineAt*>(child)) return popup;
    return nullptr;
}

constexpr const char* LINK_CALL = "HostActivity.jumpUrl(Ljava/lang/String;)V";

}  // namespace

class LineAtTest : public ShellTest {
protected:
    // A title on a Japanese device, run until the pop-up (added at 7.2 s) is open and its 0.5 s
    // input block gone.
    TitleScene* titleWithPopup() {
        engine::Device::setLanguage(engine::LanguageType::JAPANESE);
        launch();
        TitleScene* title = reachTitle();
        seconds(7.8);
        return title;
    }
};

TEST_F(LineAtTest, ShownOnJapaneseKoreanAndChineseDevicesUntilClosedOnce) {
    struct Case {
        engine::LanguageType language;
        bool closedBefore;
        bool shown;
    };
    using L = engine::LanguageType;
    for (const Case& c : {Case{L::JAPANESE, false, true}, Case{L::KOREAN, false, true}, Case{L::CHINESE, false, true},
                          Case{L::ENGLISH, false, false}, Case{L::ARABIC, false, false}, Case{L::JAPANESE, true, false},
                          Case{L::CHINESE, true, false}}) {
        TearDown();
        SetUp();
        engine::Device::setLanguage(c.language);
        // A stored script, so that a Chinese device goes straight to the title.
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, "Simplified");
        if (c.closedBefore) DataManager::getInstance()->saveLineAt();
        launch();
        TitleScene* title = reachTitle();
        ASSERT_NE(title, nullptr);
        // The tap is taken from about 7.2 s once the pop-up was closed before, from 7.4 s otherwise.
        seconds(7.3);
        auto* cover = dynamic_cast<engine::ui::Widget*>(Driver::find("TitleScene/fade"));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->isTouchEnabled(), c.closedBefore) << static_cast<int>(c.language);
        seconds(0.2);
        EXPECT_TRUE(cover->isTouchEnabled());
        EXPECT_EQ(popupOf(title) != nullptr, c.shown) << static_cast<int>(c.language) << " " << c.closedBefore;
    }
}

TEST_F(LineAtTest, ThePictureOpensTheLinkAtEachTapAndThePopupStays) {
    TitleScene* title = titleWithPopup();
    LineAt* popup = popupOf(title);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFrame()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(popup->getFrame()->getScale(), 1.0f);
    engine::Log::clear();
    for (int i = 0; i < 3; ++i) {
        tapPath("LineAt/frame/image");
        frames(1);
    }
    EXPECT_EQ(countLogged(LINK_CALL), 3);
    seconds(1.0);
    EXPECT_EQ(popupOf(title), popup);
    EXPECT_EQ(popup->getFrame()->getOpacity(), 255);
    EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
    // The pop-up covers the title: a tap on it does not reach the cover beneath.
    tapAt(popup->getImage());
    EXPECT_EQ(title->getOverlay(), nullptr);
}

TEST_F(LineAtTest, CloseTwiceClosesOnceAndTheMarkIsWrittenAtTheEnd) {
    TitleScene* title = titleWithPopup();
    LineAt* popup = popupOf(title);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<LineAt> keep(popup);
    tapPath("LineAt/frame/close");
    EXPECT_FALSE(popup->getCloseButton()->isTouchEnabled());
    const size_t actions = popup->getFrame()->getNumberOfRunningActions();
    frames(1);
    tapAt(popup->getCloseButton());
    EXPECT_EQ(popup->getFrame()->getNumberOfRunningActions(), actions);
    // The mark waits for the end of the 0.5 s closing.
    seconds(0.4);
    EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
    EXPECT_EQ(popup->getParent(), title);
    seconds(0.2);
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(countLogged(LINK_CALL), 0);

    // Never again, on any later start.
    keep = nullptr;
    TearDown();
    SetUp();
    TitleScene* next = titleWithPopup();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(popupOf(next), nullptr);
}
