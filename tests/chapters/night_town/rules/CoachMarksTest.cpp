// The tutorial's coach marks that a close-up shows by the step counter: the box's lock shows
// its mark only at step 2 and the corn only at step 5 (where it also puts the selected item
// back), so that opening either again at any other step, or in the night town after the
// tutorial, shows nothing and leaves the counter alone.

#include "RulesFixture.h"
#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"

namespace {

using CoachMarksTest = rulestest::RulesTest;

TEST_F(CoachMarksTest, TheLockAndTheCornShowTheirMarkOnlyAtTheirOwnStep) {
    struct Opening {
        const char* layer;
        ObjectLayer* (*create)();
        int step;
    };
    const Opening openings[] = {
        {"TutorialInput", [] { return static_cast<ObjectLayer*>(TutorialInput::create()); }, TutorialInput::COACH_STEP},
        {"TutorialCorn", [] { return static_cast<ObjectLayer*>(TutorialCorn::create()); }, 5},
    };
    for (const Opening& opening : openings) {
        for (int step = 0; step <= 6; ++step) {
            SCOPED_TRACE(std::string(opening.layer) + " at step " + std::to_string(step));
            restart();
            startTown();
            select(ItemIds::DRIVER);
            TutorialSentence::count = step;
            game()->addObjectLayer(opening.create());
            seconds(0.1);
            const bool own = step == opening.step;
            EXPECT_EQ(coachMarks().size(), own ? 1u : 0u);
            EXPECT_EQ(TutorialSentence::count, own ? step + 1 : step);
            if (std::string(opening.layer) == "TutorialCorn") {
                EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), own ? 0 : 1165)
                    << "the corn's mark starts with nothing selected";
            }
            if (own) {
                // The mark takes a tap once it is shown and leaves the counter as it is.
                seconds(1.6);
                const std::string path = "GameScene/TutorialSentence/" + std::to_string(step == 2 ? 3 : 5);
                ASSERT_TRUE(tapPath(path));
                seconds(0.6);
                EXPECT_TRUE(coachMarks().empty());
                EXPECT_EQ(TutorialSentence::count, step + 1);
            }
        }
    }
}

}  // namespace
