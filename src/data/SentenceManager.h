#pragma once
// Localized texts and the font to draw them with. The language is decided afresh at every
// request from the device language and the downloaded fonts present in the writable folder,
// so a font that arrives while the game runs takes effect at the next request.

#include <string>

#include "data/CsvData.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class SentenceManager : public engine::Ref {
public:
    // Row id of "Sentence.csv".
    using SentenceType = int;

    static constexpr const char* LANGUAGE_KEY = "Language";
    static constexpr const char* DEFAULT_FONT = "mgenplus-1c-regular.ttf";
    static constexpr const char* ARABIC_FONT = "Dubai-Regular.ttf";
    static constexpr const char* KOREAN_FONT = "NanumBarunGothic.ttf";
    static constexpr const char* SIMPLIFIED_FONT = "ZCOOLQingKeHuangYou-Regular.ttf";
    static constexpr const char* TRADITIONAL_FONT = "wt011.ttf";

    static SentenceManager* getInstance();
    static void destroyInstance();

    bool haveFont();
    // "Japanese", "English", "Korean", "Simplified", "Traditional"; "" on a Chinese device whose
    // script choice is not stored yet.
    std::string getKey();
    std::string getFontName();
    std::string getSentence(SentenceType type);
    // The script dialog of a Chinese device (through DataHooks::showScriptDialog).
    void setupChineseLanguage();

    // The stored script: "Simplified", "Traditional", or "" for anything else.
    static std::string storedScript();

protected:
    static SentenceManager* create();
    bool init();

private:
    SentenceManager() = default;
    engine::RefPtr<CsvData> csvData;
    static SentenceManager* game;
};
