#pragma once
// The evening hotel's front and back views (views 25 and 28) on the bonus stage's fixture: the
// ice-cone lock solved (condition 2230, the way into the hotel), close-ups pushed as the room's
// spots push them, their own sounds in place and the hotel's lock entries back at their start
// after each case.

#include <string>
#include <vector>

#include "../../evening_town/form/EveningFixture.h"
#include "chapters/evening_hotel/DrawerCloseUp.h"
#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "data/ConditionIds.h"

namespace eveninghotelfb {

class FbTest : public eveningform::EveningTest {
protected:
    void SetUp() override {
        EveningTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DRAWER_OPEN, SM::DOOR_CLOSE_LIGHT, SM::PRINTER, SM::DIVING_WATER,
                                  SM::FISHING_FINISH, SM::CRACKER})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    void TearDown() override {
        TvBoardLeftInput25::currentPasswords = TvBoardLeftInput25::DEFAULT_PASSWORDS;
        TvBoardRightInput25::currentBarList = TvBoardRightInput25::DEFAULT_BAR_LIST;
        EveningTest::TearDown();
    }
    // The close-up over the evening town with the hotel reached (2230) on top of `progress`.
    template <typename T>
    T* openHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.completed.push_back(ConditionIds::ICE_CONES_SOLVED);
        return openEvening<T>(progress, got);
    }
    // The drawer picture's scale in the named drawer close-up.
    static float drawerScale(const std::string& layer) {
        engine::Node* drawer = nodeIn(layer, "open");
        return drawer ? drawer->getScale() : -1.0f;
    }
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled();
    }
    // A tap on the drawer close-up's view where no widget lies (its top left corner).
    ::testing::AssertionResult tapBeside(const std::string& layer, double after = 0.3) {
        engine::Node* view = nodeIn(layer, "back");
        if (!view) return ::testing::AssertionFailure() << layer << ": no back";
        engine::Vec2 corner = view->convertToWorldSpace(engine::Vec2(30, 650));
        engine::Driver::Result result = engine::Driver().tap(corner);
        seconds(after);
        if (!result) return ::testing::AssertionFailure() << result.message;
        return ::testing::AssertionSuccess();
    }
    // Presses from the values shown now to the entry, the buttons that differ from the answer
    // first, so that no step on the way stands on the answer (the touch block would take the rest).
    template <typename Press>
    static ::testing::AssertionResult enter(const std::vector<int>& entry, const std::vector<int>& current,
                                            const std::vector<int>& answer, int values, Press press) {
        const std::vector<int> now = current;
        for (bool matching : {false, true})
            for (size_t i = 0; i < entry.size(); ++i) {
                if ((entry[i] == answer[i]) != matching) continue;
                ::testing::AssertionResult result = press(static_cast<int>(i) + 1, (entry[i] - now[i] + values) % values);
                if (!result) return result;
            }
        return ::testing::AssertionSuccess();
    }
    // The digit lock's buttons (10 digits, 9 to 0).
    ::testing::AssertionResult enterDigits(const std::vector<int>& entry) {
        return enter(entry, TvBoardLeftInput25::currentPasswords, TvBoardLeftInput25::CORRECT_PASSWORDS, 10,
                     [this](int button, int times) { return pressBar("TvBoardLeftInput25", button, times); });
    }
    // The bar lock's buttons (5 states, 4 to 0).
    ::testing::AssertionResult enterBars(const std::vector<int>& entry) {
        return enter(entry, TvBoardRightInput25::currentBarList, TvBoardRightInput25::CORRECT_BAR_LIST, 5,
                     [this](int button, int times) { return pressBar("TvBoardRightInput25", button, times); });
    }
};

}  // namespace eveninghotelfb
