#include "data/Constants.h"

#include <gtest/gtest.h>
#include <set>

TEST(Constants, SearchPathsInTheirFixedOrder) {
    const auto& list = Constants::SearchPath::LIST;
    ASSERT_EQ(list.size(), 97u);
    EXPECT_EQ(list.front(), "res");
    EXPECT_EQ(list.back(), "res/CsvData");
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 97u);
    // The view folders start after the 19 fixed ones, each followed by its pictures.
    EXPECT_EQ(list[18], "res/ObjectLayers/Images");
    EXPECT_EQ(list[19], "res/ObjectLayers/View1");
    EXPECT_EQ(list[20], "res/ObjectLayers/View1/Images");
    EXPECT_EQ(list[84], "res/ObjectLayers/View33/Images");
    EXPECT_EQ(list[85], "res/ObjectLayers/Tutorial");
}

TEST(Constants, NumberedNames) {
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(14), "item14");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(10), "number_10.png");
}
