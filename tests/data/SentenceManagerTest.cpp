#include "DataFixture.h"

using datatest::DataTest;
using engine::LanguageType;

namespace {
struct LanguageCase {
    const char* what;
    LanguageType language;
    std::vector<const char*> fonts;  // present in the writable folder
    const char* stored;              // "Language"
    const char* key;
    const char* font;                // "W/" stands for the writable folder
};

class LanguageChoice : public DataTest, public ::testing::WithParamInterface<LanguageCase> {};
}  // namespace

TEST_P(LanguageChoice, KeyAndFontFollowDeviceLanguageFontsAndScript) {
    const LanguageCase& c = GetParam();
    for (const char* font : c.fonts) writable.write(font, "font");
    if (*c.stored) engine::UserDefault::getInstance().setStringForKey("Language", c.stored);
    engine::Device::setLanguage(c.language);
    SentenceManager* sentences = SentenceManager::getInstance();
    std::string font = c.font;
    if (font.rfind("W/", 0) == 0) font = writable.path() + font.substr(2);
    EXPECT_EQ(sentences->getKey(), c.key) << c.what;
    EXPECT_EQ(sentences->getFontName(), font) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageChoice,
    ::testing::Values(
        LanguageCase{"Japanese", LanguageType::JAPANESE, {}, "", "Japanese", "mgenplus-1c-regular.ttf"},
        LanguageCase{"Japanese with fonts", LanguageType::JAPANESE,
                     {"NanumBarunGothic.ttf", "ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"}, "", "Japanese",
                     "mgenplus-1c-regular.ttf"},
        LanguageCase{"Korean with its font", LanguageType::KOREAN, {"NanumBarunGothic.ttf"}, "", "Korean",
                     "W/NanumBarunGothic.ttf"},
        LanguageCase{"Korean without", LanguageType::KOREAN, {"wt011.ttf"}, "", "English", "mgenplus-1c-regular.ttf"},
        LanguageCase{"Chinese, Simplified", LanguageType::CHINESE, {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"},
                     "Simplified", "Simplified", "W/ZCOOLQingKeHuangYou-Regular.ttf"},
        LanguageCase{"Chinese, Traditional", LanguageType::CHINESE, {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"},
                     "Traditional", "Traditional", "W/wt011.ttf"},
        LanguageCase{"Chinese, one font missing", LanguageType::CHINESE, {"wt011.ttf"}, "Traditional", "English",
                     "mgenplus-1c-regular.ttf"},
        LanguageCase{"Chinese, no choice yet", LanguageType::CHINESE, {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"},
                     "", "", "mgenplus-1c-regular.ttf"},
        LanguageCase{"Chinese, a stored value that is no script", LanguageType::CHINESE,
                     {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"}, "English", "", "mgenplus-1c-regular.ttf"},
        LanguageCase{"Arabic", LanguageType::ARABIC, {}, "", "English", "Dubai-Regular.ttf"},
        LanguageCase{"French", LanguageType::FRENCH, {"NanumBarunGothic.ttf"}, "Simplified", "English",
                     "mgenplus-1c-regular.ttf"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DataTest, AFontThatArrivesTakesEffectAtTheNextRequest) {
    engine::Device::setLanguage(LanguageType::KOREAN);
    EXPECT_EQ(SentenceManager::getInstance()->getKey(), "English");
    writable.write("NanumBarunGothic.ttf", "font");
    EXPECT_EQ(SentenceManager::getInstance()->getKey(), "Korean");
}

namespace {
struct SentenceCase {
    const char* what;
    LanguageType language;
    std::string cell;
    std::string shown;
};
class SentenceText : public DataTest, public ::testing::WithParamInterface<SentenceCase> {};
}  // namespace

TEST_P(SentenceText, ParagraphMarksAndCommasByLanguage) {
    const SentenceCase& c = GetParam();
    writeDefault("Sentence.csv", "id,Japanese,English,Korean,Simplified,Traditional\n7," + c.cell + "," + c.cell +
                                     ",k,s,t");
    engine::Device::setLanguage(c.language);
    EXPECT_EQ(SentenceManager::getInstance()->getSentence(7), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SentenceText,
    ::testing::Values(
        SentenceCase{"breaks and commas", LanguageType::ENGLISH, "Hi# there%next％last", "Hi there\n\nnext\n\nlast"},
        SentenceCase{"a final break", LanguageType::JAPANESE, "終わり%", "終わり\n\n"},
        SentenceCase{"two breaks", LanguageType::ENGLISH, "a%%b", "a\n\n\n\nb"},
        SentenceCase{"escaped line feed", LanguageType::ENGLISH, "a\\nb", "a\nb"},
        SentenceCase{"Arabic reverses each paragraph", LanguageType::ARABIC, "abc%de", "cba\n\ned"},
        SentenceCase{"Arabic keeps # and ％, reversed with their paragraph", LanguageType::ARABIC, "a#b％c%xy",
                     "c％b#a\n\nyx"},
        SentenceCase{"Arabic keeps characters whole", LanguageType::ARABIC, "مرحبا", "ابحرم"},
        SentenceCase{"Arabic final break", LanguageType::ARABIC, "ab%", "ba\n\n"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DataTest, AMissingSentenceOrColumnIsEmpty) {
    writeDefault("Sentence.csv", "id,Japanese,English\n1,こんにちは,Hello");
    SentenceManager* sentences = SentenceManager::getInstance();
    EXPECT_EQ(sentences->getSentence(1), "Hello");
    EXPECT_EQ(sentences->getSentence(2), "");
    writable.write("NanumBarunGothic.ttf", "font");
    engine::Device::setLanguage(LanguageType::KOREAN);
    EXPECT_EQ(sentences->getSentence(1), "");
    // The sentence table is never saved.
    CsvManager::getInstance()->saveAll();
    EXPECT_FALSE(savedExists("Sentence.csv"));
}

TEST_F(DataTest, TheScriptDialogStoresTheChoice) {
    DataHooks::ScriptDialog shown;
    int dialogs = 0;
    DataHooks::getInstance().showScriptDialog = [&](const DataHooks::ScriptDialog& dialog) {
        shown = dialog;
        ++dialogs;
    };
    SentenceManager::getInstance()->setupChineseLanguage();
    ASSERT_EQ(dialogs, 1);
    EXPECT_EQ(shown.frameType, 2);
    EXPECT_EQ(shown.message, "Select Language");
    EXPECT_EQ(shown.icon, "");
    EXPECT_EQ(shown.yesTitle, "簡体");
    EXPECT_EQ(shown.noTitle, "繁体");
    EXPECT_EQ(shown.buttonImage, "frame_btn_orange.png");
    EXPECT_EQ(shown.buttonSize.width, 190.0f);
    EXPECT_EQ(shown.buttonSize.height, 80.0f);
    shown.onYes();
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey("Language"), "Simplified");
    shown.onNo();
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey("Language"), "Traditional");

    DataHooks::destroyInstance();
    engine::Log::clear();
    SentenceManager::getInstance()->setupChineseLanguage();
    EXPECT_TRUE(engine::Log::contains("SentenceManager::setupChineseLanguage: no hook installed"));
}
