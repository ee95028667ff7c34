#pragma once
// The evening beach's right and left views (views 30 and 31) played through the driver: each
// close-up pushed over the bonus stage's play scene as the beach room's spot would push it, taps
// by node path, items dragged from the bar, the cottage lock through its buttons.

#include <string>
#include <vector>

#include "../../evening_town/form/EveningFixture.h"
#include "chapters/evening_beach/CottageInput30.h"
#include "engine/ui/Button.h"

namespace beachrl {

class RlTest : public eveningform::EveningTest {
protected:
    void SetUp() override {
        EveningTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BRUSH, SM::DIVING_WATER, SM::SCOOP, SM::DOOR_OPEN, SM::BTN_PUSH, SM::DOWN_MAN,
                                  SM::GREATE, SM::KNIFE, SM::INK, SM::WITCH_ACTION, SM::PAPER, SM::OPEN_PAINT_CAN})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    void TearDown() override {
        CottageInput30::currentPasswords = CottageInput30::DEFAULT_PASSWORDS;
        EveningTest::TearDown();
    }
    static bool onTop(const std::string& layer) { return namedOnTop(layer); }
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled() && item->getOpacity() > 0;
    }
    // The cottage lock's buttons pressed forward from what they show to the digits.
    ::testing::AssertionResult enterCottage(const std::vector<int>& digits) {
        for (size_t i = 0; i < digits.size(); ++i) {
            const std::string button = std::to_string(i + 1);
            for (int guard = 0; titleIn("CottageInput30", button) != std::to_string(digits[i]); ++guard) {
                if (guard > 10) return ::testing::AssertionFailure() << "button " << button << " never shows " << digits[i];
                ::testing::AssertionResult pressed = pressIn("CottageInput30", button, 0.05);
                if (!pressed) return pressed;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The bar filled up to 14 with items the views do not use.
    static std::vector<int> fillBar() {
        std::vector<int> filler;
        for (int item = 1001; ItemManager::getInstance()->getCurrentItemCount() < 14; ++item)
            if (!ProgressManager::isGot(item)) {
                ItemManager::getInstance()->addItem(item);
                filler.push_back(item);
            }
        return filler;
    }
};

}  // namespace beachrl
