/*
 * Checks how text is measured without drawing it, first through TextMetrics::measure and then
 * through labels that report the same numbers. The rule behind the values is that an ASCII or
 * half-width character is half the font size wide, a wide one is the full size, and a line is 1.25
 * times the size high.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;
using core_test::CoreFixture;

namespace {

struct MeasureCase {
    std::string name;
    std::string text;
    float size;
    // Zero means no wrapping. With 25 at size 20, "abcdef" fits two 10-wide characters a line, so
    // it takes three lines and measures 20 by 75: the widest line counts, not the box.
    float maxWidth;
    Size expected;
};

TEST(TextMetricsRule, MeasuresByCodePointsLinesAndWrapping) {
    std::vector<MeasureCase> cases = {
        {"empty", "", 22, 0, {0, 0}},
        {"ascii", "Skip", 28, 0, {56, 35}},
        {"japanese", "\xe3\x81\x8a\xe7\x9f\xa5\xe3\x82\x89\xe3\x81\x9b", 22, 0, {88, 27.5f}},  // 4 wide
        {"mixed", "A\xe6\x97\xa5", 20, 0, {30, 25}},
        {"half-width katakana", "\xef\xbd\xb1", 20, 0, {10, 25}},
        {"two lines", "ab\nc", 20, 0, {20, 50}},
        {"trailing newline", "ab\n", 20, 0, {20, 50}},
        {"wrapped", "abcdef", 20, 25, {20, 75}},
        {"wide char wider than the box keeps its line", "\xe6\x97\xa5\xe6\x97\xa5", 30, 20, {30, 75}},
        {"bad bytes count as wide", "\xff", 10, 0, {10, 12.5f}},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextMetrics::measure(c.text, "mgenplus-1c-regular.ttf", c.size, c.maxWidth), c.expected);
    }
}

class Labels : public CoreFixture {};

TEST_F(Labels, ContentSizeFollowsTextFontSizeAndDimensions) {
    Label* title = Label::createWithTTF("Hint", "fonts/title.ttf", 22);
    EXPECT_EQ(title->getContentSize(), Size(44, 27.5f));
    EXPECT_EQ(title->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    title->setString("Hints");
    EXPECT_EQ(title->getContentSize().width, 55.0f);
    title->setFontSize(30);
    EXPECT_EQ(title->getContentSize(), Size(75, 37.5f));
    EXPECT_EQ(title->describe().resource, "Hints");

    Label* memo = Label::createWithTTF("abcdef", "memo.ttf", 30, Size(60, 0));
    EXPECT_EQ(memo->getContentSize(), Size(60, 75));  // width fixed, 2 wrapped lines of 37.5
    EXPECT_EQ(memo->getStringNumLines(), 2u);
    // Fixed dimensions replace the content size, while the text size still follows the glyphs: six
    // characters of 15 on one line give 90.
    memo->setDimensions(630, 2770);
    EXPECT_EQ(memo->getContentSize(), Size(630, 2770));
    EXPECT_EQ(memo->getTextSize(), Size(90, 37.5f));

    title->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    EXPECT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->getShadowOffset(), Size(2, -2));
    title->setTextColor(Color4B(79, 5, 18, 255));
    EXPECT_EQ(title->getTextColor(), Color4B(79, 5, 18, 255));
}

}  // namespace
