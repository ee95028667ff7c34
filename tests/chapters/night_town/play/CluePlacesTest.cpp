// The two clues the play-through found behind their own locks, now where a player reaches them
// first: the magician's cards behind the parked tuk-tuk, and the score in the open pink suitcase
// at the reception. Each shows its lock's answer and covers none of its close-up's spots.

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/ShellFixture.h"
#include "chapters/night_town/PianoInput2.h"
#include "chapters/night_town/TuktukInput1.h"
#include "data/Constants.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Text.h"

namespace nighttown {
namespace {

class CluePlacesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const auto& path : Constants::SearchPath::LIST) engine::FileUtils::getInstance().addSearchPath(path);
    }
    static std::string textAt(engine::Node* root, const std::string& path) {
        auto* text = engine::SceneReader::findNode<engine::ui::Text>(root, path, "test");
        return text ? text->getString() : "(none)";
    }
    // The node's rectangle in the loaded scene file's space.
    static engine::Rect frameOf(engine::Node* node) {
        const engine::Vec2 centre = engine::Driver::worldCentre(node);
        const engine::Size size = node->getContentSize();
        return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    }
};

TEST_F(CluePlacesTest, TheCardsBehindTheTuktukAreItsAnswerAndLeaveItsSpotsFree) {
    engine::Node* root = engine::SceneReader::createNodeWithFile("Tuktuk1.csb");
    ASSERT_NE(root, nullptr);
    std::vector<int> cards;
    for (int k = 1; k <= 5; ++k) cards.push_back(std::stoi(textAt(root, "front/cards/" + std::to_string(k))));
    EXPECT_EQ(cards, TuktukInput1::CORRECT_ARRAY);
    engine::Node* shown = engine::SceneReader::findNode(root, "front/cards", "test");
    ASSERT_NE(shown, nullptr);
    for (const char* spot : {"front/effector", "front/touch"}) {
        engine::Node* node = engine::SceneReader::findNode(root, spot, "test");
        ASSERT_NE(node, nullptr) << spot;
        EXPECT_FALSE(frameOf(shown).intersectsRect(frameOf(node))) << spot;
    }
}

TEST_F(CluePlacesTest, TheScoreInThePinkSuitcaseIsThePianosAnswerAndLeavesTheNibFree) {
    engine::Node* root = engine::SceneReader::createNodeWithFile("SuitcasePink2.csb");
    ASSERT_NE(root, nullptr);
    // The piano's keys from left to right.
    const std::vector<std::string> keys = {"F", "G", "A", "B", "F#", "G#", "A#"};
    std::vector<int> played;
    std::string score = textAt(root, "front/open/sheet/score");
    for (size_t at = 0; at < score.size();) {
        const size_t end = score.find(' ', at);
        const std::string note = score.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? score.size() : end + 1;
        if (note.empty()) continue;
        const auto key = std::find(keys.begin(), keys.end(), note);
        ASSERT_NE(key, keys.end()) << note;
        played.push_back(static_cast<int>(key - keys.begin()) + 1);
    }
    EXPECT_EQ(played, PianoInput2::CORRECT_ARRAY);
    engine::Node* sheet = engine::SceneReader::findNode(root, "front/open/sheet", "test");
    engine::Node* nib = engine::SceneReader::findNode(root, "front/item", "test");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(nib, nullptr);
    EXPECT_FALSE(frameOf(sheet).intersectsRect(frameOf(nib)));
}

}  // namespace
}  // namespace nighttown
