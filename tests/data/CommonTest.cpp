/*
 * Checks the text, number and geometry helpers of Vesk::Common, mostly through tables of inputs
 * and expected results. Each loop passes its input as the failure message, so a broken row can be
 * told from the others. The tests share no state and can run in any order.
 */
#include "data/Common.h"

#include <climits>
#include <gtest/gtest.h>

using Fields = std::vector<std::string>;

namespace Common = Vesk::Common;

// N separators give N + 1 fields, so ",a," gives three and an empty text gives one empty field. An
// empty separator splits nothing.
TEST(CommonSplit, KeepsEveryFieldEmptyOnesIncluded) {
    const std::tuple<std::string, std::string, Fields> cases[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"a::b::", "::", {"a", "b", ""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& [text, separator, fields] : cases) EXPECT_EQ(Common::splitString(text, separator), fields) << text;
}

TEST(CommonSplit, JoinThenSplitGivesTheListBack) {
    const Fields lists[] = {{"a"}, {"a", "b", ""}, {"", ""}, {"x y", "z"}};
    for (const auto& list : lists) EXPECT_EQ(Common::splitString(Common::joinStrings(list, "|"), "|"), list);
    EXPECT_EQ(Common::joinStrings({}, "|"), "");
    // The empty list is the exception to the round trip: it joins to "", which splits into one
    // empty field.
    EXPECT_EQ(Common::splitString(Common::joinStrings({}, "|"), "|"), Fields{""});
}

// The search goes on behind the inserted text, so "a" to "aa" ends although the replacement
// contains the search text. Matches are taken from the left without overlap: "aaa" gives "b" plus
// the leftover "a". An empty search text changes nothing.
TEST(CommonReplace, ResumesAfterEachReplacement) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"%%", "%", "\n\n", "\n\n\n\n"},
        {"aXa", "a", "aa", "aaXaa"},
        {"abab", "ab", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"none", "x", "y", "none"},
        {"text", "", "y", "text"},
        {"１％２", "％", "\n\n", "１\n\n２"},
    };
    for (const auto& [text, search, replacement, result] : cases)
        EXPECT_EQ(Common::replaceString(text, search, replacement), result) << text;
}

// The bytes of a UTF-8 character keep their order, even those of one cut off at the end. That
// row's literal is in two pieces because "b" and "a" would otherwise be read as further hex digits
// of the escape.
TEST(CommonReverse, ByCharacterNotByByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc", "cba"},
        {"a\nb", "b\na"},
        {"日本語", "語本日"},
        {"aé🐌b", "b🐌éa"},
        {"ab\xe6\x97", "\xe6\x97" "ba"},
    };
    for (const auto& [text, reversed] : cases) EXPECT_EQ(Common::reversString(text), reversed) << text;
}

// Text without a leading number gives 0, and values beyond the int range stop at its limits.
TEST(CommonNumbers, TextToNumberReadsTheLeadingInteger) {
    const std::pair<std::string, int> cases[] = {
        {"12ab", 12}, {"  -7", -7}, {"+3", 3}, {"3036", 3036}, {"", 0}, {"abc", 0}, {"-", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Common::stoi(text), value) << text;
}

TEST(CommonNumbers, NumberToTextLikeAStream) {
    enum Row { ROW_FOUR = 4 };
    EXPECT_EQ(Common::to_string(0), "0");
    EXPECT_EQ(Common::to_string(-42), "-42");
    EXPECT_EQ(Common::to_string<long>(90061L), "90061");
    EXPECT_EQ(Common::to_string(ROW_FOUR), "4");
    EXPECT_EQ(Common::to_string(12.0), "12");
    EXPECT_EQ(Common::to_string(0.5), "0.5");
    // Six significant digits are kept, so 1234567 is rounded.
    EXPECT_EQ(Common::to_string(1234567.0), "1.23457e+06");
    EXPECT_EQ(Common::to_string(0.00001), "1e-05");
}

// The angle is that of the first point seen from the second, with y upwards: left of it is 90,
// above it 180. Coinciding points give 270.
TEST(CommonGeometry, AngleClockwiseFromStraightDown) {
    using engine::Vec2;
    const std::tuple<Vec2, Vec2, float> cases[] = {
        {{0, -1}, {0, 0}, 0.0f}, {{-1, 0}, {0, 0}, 90.0f}, {{0, 1}, {0, 0}, 180.0f},
        {{1, 0}, {0, 0}, 270.0f}, {{5, 5}, {5, 5}, 270.0f}, {{-1, -1}, {0, 0}, 45.0f},
    };
    for (const auto& [a, b, degrees] : cases) {
        float angle = Common::getAngle(a, b);
        EXPECT_NEAR(angle, degrees, 1e-3f) << a.x << "," << a.y;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
    EXPECT_FLOAT_EQ(Common::getDistance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Common::getDistance({1, 1}, {1, 1}), 0.0f);
}
