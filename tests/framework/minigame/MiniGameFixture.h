#pragma once
// The play scene settled on the night town room (tutorial and first opening done, so nothing else
// is pushed), with helpers to push a layer, tap a widget and complete conditions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/ProgressManager.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkFixture.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"

namespace minigametest {

class MiniGameTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        complete(ConditionIds::TUTORIAL_DONE);
        complete(ConditionIds::NIGHT_TOWN_OPENING_SEEN);
        play = startPlay();
        ASSERT_NE(play, nullptr);
        // Past the start-up steps (the room at once, the bars at 2 s).
        seconds(2.1);
        ASSERT_EQ(play->getObjectLayers().size(), 1u);
        ASSERT_TRUE(play->header->isVisible());
    }

    static void complete(int condition) { ProgressManager::getInstance()->complateCondition(condition); }
    static bool isComplete(int condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    // Whether the condition table on the disk holds the condition complete, as the next start reads it.
    static bool isCompleteOnDisk(int condition) {
        engine::RefPtr<CsvData> saved(CsvData::create(CsvConstants::FileName::CONDITION));
        saved->releaseRef();
        return saved->getValue(std::to_string(condition), CsvConstants::Keys::Condition::IS_COMPLATE) == "1";
    }

    template <typename T>
    T* push(T* layer) {
        EXPECT_NE(layer, nullptr);
        play->addObjectLayer(layer);
        return layer;
    }

    // A tap at the widget's centre, in world space.
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    GameScene* play = nullptr;
};

}  // namespace minigametest
