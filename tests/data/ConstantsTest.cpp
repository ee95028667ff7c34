/*
 * Pins the resource search paths, entry by entry and in order, and the names built from a number.
 * The expected list is assembled in the order it must have: the scene folders, the numbered view
 * folders, then the remaining ones.
 */
#include "data/Constants.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Constants, SearchPathsInTheirFixedOrder) {
    std::vector<std::string> expected = {
        "res",
        "res/TitleScene", "res/TitleScene/Images",
        "res/GameScene", "res/GameScene/SettingLayer",
        "res/ClearScene", "res/ClearScene/Images",
        "res/SplashScene", "res/SplashScene/Images",
        "res/BonusScene", "res/BonusScene/Images",
        "res/GameScene/Images", "res/GameScene/Images/menu_icon/Buttons", "res/GameScene/Images/menu_icon/Labels",
        "res/GameScene/Images/number",
        "res/ObjectLayers", "res/ObjectLayers/Game", "res/ObjectLayers/Game/Images", "res/ObjectLayers/Images",
    };
    // Each view adds its own folder directly followed by its Images folder, 66 entries in all.
    for (int view = 1; view <= 33; ++view) {
        expected.push_back("res/ObjectLayers/View" + std::to_string(view));
        expected.push_back("res/ObjectLayers/View" + std::to_string(view) + "/Images");
    }
    for (const char* folder : {"res/ObjectLayers/Tutorial", "res/ObjectLayers/View/Images", "res/ObjectLayers/TexturePiece",
                               "res/ObjectLayers/Images/fusuma", "res/TitleScene/Images/Localize",
                               "res/ClearScene/Images/Localize", "res/Items", "res/Items/Images", "res/Images",
                               "res/Sound", "res/Particle", "res/CsvData"})
        expected.emplace_back(folder);
    // Guards the list built here: 19 fixed entries, 66 for the views and 12 at the end.
    ASSERT_EQ(expected.size(), 97u);

    const auto& list = Constants::SearchPath::LIST;
    // Must stop the test on a mismatch, since the loop indexes both lists by the length of one.
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], expected[i]) << "entry " << i;
}

// Numbers are written without padding, and 10 stays one name with both digits.
TEST(Constants, NumberedNames) {
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(14), "item14");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(10), "number_10.png");
}
