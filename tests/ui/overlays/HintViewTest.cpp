// The hint view's number and text rules: a short reference names another hint, "#" is a comma
// and each percent sign a blank line.

#include "OverlayFixture.h"
#include "engine/ui/Text.h"
#include "ui/HintViewLayer.h"

namespace overlaytest {
namespace {

// Runs the hint view on a small hint table of its own. Rows 3006, 3042 and 3043 hold texts that
// other rows refer to by number, and the remaining rows try the limits of what counts as a
// reference.
class HintViewTest : public OverlayTest {
protected:
    // The table has to be in place before a test calls playStory() and creates hints from it, so
    // it is written here and not in the test bodies.
    void SetUp() override {
        OverlayTest::SetUp();
        // The saved copy of the hint table wins over the shipped one.
        writableFile("Hint_English.csv",
                     "id,text,conditionId,conditionKey,isOpen,fileName\n"
                     "3001,43,2001,isComplate,0,\n"
                     "3002,1234,2001,isComplate,0,\n"
                     "3003,12345,2001,isComplate,0,\n"
                     "3004,鍵,2001,isComplate,0,\n"
                     "3005,,2001,isComplate,0,\n"
                     "3006,ab,2001,isComplate,0,\n"
                     "3007,7,2001,isComplate,0,\n"
                     "3008,44,2001,isComplate,0,\n"
                     "3009,0043,2001,isComplate,0,\n"
                     "3042,Look#under the%mat％twice,2001,isComplate,0,\n"
                     "3043,left#right,2001,isComplate,0,\n"
                     "3050,a long hint with a line much wider than the screen of the phone can hold,2001,isComplate,0,\n");
    }
    // Puts the view straight on the main layer without going through the menu, so playStory() must
    // have run first. Returns null, with nothing added, when the view cannot be created.
    HintViewLayer* show(int id) {
        HintViewLayer* view = HintViewLayer::create(Hint::createWithId(std::to_string(id)));
        if (view) SceneManager::getInstance()->getMainLayer()->addChild(view, GameScene::HINT_VIEW_Z);
        return view;
    }
    static std::string shownText(HintViewLayer* view) {
        return view->texture->getChildByName<engine::ui::Text*>("hintText")->getString();
    }
    static std::string shownNumber(HintViewLayer* view) {
        return view->root->getChildByName<engine::ui::Text*>("no")->getString();
    }
};

// Each row shows one hint and compares the final text, after any reference has been followed and
// the signs replaced.
TEST_F(HintViewTest, TextRulesAndReferences) {
    playStory();
    // A reference n leads to hint 2999 + n: 43 gives 3042, 44 gives 3043, 7 gives 3006 and 1234
    // gives 4233. Four digits are still a reference and five are plain text, which is why 1234
    // shows nothing while 12345 shows itself.
    const struct {
        int id;
        const char* shown;
        const char* why;
    } cases[] = {
        {3042, "Look,under the\n\nmat\n\ntwice", "# is a comma, % and ％ a blank line"},
        {3001, "Look,under the\n\nmat\n\ntwice", "43 names hint 3042; the rules run after"},
        {3008, "left,right", "a # inside the named hint's text"},
        {3002, "", "four digits name hint 4233, which is missing"},
        {3009, "Look,under the\n\nmat\n\ntwice", "leading zeros still read as 43"},
        {3003, "12345", "five bytes are text"},
        {3004, "鍵", "one CJK character is three bytes but no number"},
        {3006, "ab", "a short text without digits is text"},
        {3007, "ab", "7 names hint 3006"},
        {3005, "", "an empty text is shown empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        HintViewLayer* view = show(c.id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(shownText(view), c.shown);
        // For 3001 the text comes from hint 3042, yet the number shown must stay 3001.
        EXPECT_EQ(shownNumber(view), std::to_string(c.id)) << "the number is the hint passed in";
        view->removeFromParent();
    }
}

TEST_F(HintViewTest, ViewIsRaisedCountsEachShowingAndLogsAnOverflow) {
    playStory();
    // Taken before the view is made, so that only log lines from this one showing are counted.
    size_t mark = engine::Driver::logMark();
    HintViewLayer* view = show(3050);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getPositionY(), 124.5f);
    EXPECT_FLOAT_EQ(view->texture->getChildByName("hintText")->getPositionY(), 568.0f);
    std::vector<std::string> lines = engine::Driver::logSince(mark);
    // std::count compares whole lines, so a longer line that merely contains the word or the id
    // does not add to these numbers.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "はみだし"), 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3050"), 2);
    // The same hint is shown a second time while the first view is still there. The count is read
    // back from the file, so it must have been written by then and not only raised in memory.
    show(3050);
    EXPECT_EQ(savedValue("hint"), nlohmann::json(2));
}

TEST_F(HintViewTest, CloseIgnoresTapsWhileInputIsBlockedThenRemovesTheView) {
    playStory();
    HintViewLayer* view = show(3042);
    engine::Node* close = view->texture->getChildByName("close");
    EXPECT_EQ(close->getChildByName<engine::ui::Text*>("label")->getString(),
              SentenceManager::getInstance()->getSentence(33));
    // True means that taps are ignored. The flag is static and would outlive this test, so it is
    // set back right after the tap.
    GameManager::isTouch = true;
    tapOn(close);
    GameManager::isTouch = false;
    EXPECT_EQ(overlay<HintViewLayer>(), view);
    // Drops whatever was played up to the blocked tap, so the sound checked below belongs to the
    // second tap.
    clearPlayed();
    tapOn(close);
    EXPECT_EQ(overlay<HintViewLayer>(), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::NO_BTN});
}

}  // namespace
}  // namespace overlaytest
