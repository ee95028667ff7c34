/*
 * Picks the language key and the font for each request and turns a table row into display text.
 * getKey and getFontName both ask haveFont first, so when a needed download is missing the text
 * falls back to English together with the default font. getSentence reads the column named by the
 * key and replaces the layout marks. The script dialog stores the choice that storedScript reads
 * on the next request.
 */
#include "data/SentenceManager.h"

#include "data/Common.h"
#include "data/DataHooks.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"

SentenceManager* SentenceManager::game = nullptr;

namespace {
bool inWritableFolder(const char* file) {
    auto& files = engine::FileUtils::getInstance();
    std::string writable = files.getWritablePath();
    // With an empty path the bare file name would be looked up, which need not mean the writable
    // folder.
    return !writable.empty() && files.isFileExist(writable + file);
}
}  // namespace

SentenceManager* SentenceManager::getInstance() {
    if (!game) game = create();
    return game;
}

void SentenceManager::destroyInstance() {
    if (game) {
        game->releaseRef();
        game = nullptr;
    }
}

SentenceManager* SentenceManager::create() {
    auto* manager = new SentenceManager();
    manager->init();
    return manager;
}

bool SentenceManager::init() {
    csvData = CsvData::create("Sentence.csv");
    // The smart pointer has its own hold, so the one from create() is given back.
    csvData->releaseRef();
    return true;
}

std::string SentenceManager::storedScript() {
    std::string stored = engine::UserDefault::getInstance().getStringForKey(LANGUAGE_KEY);
    // Any other stored text is logged and treated as no choice made.
    if (stored == "Simplified" || stored == "Traditional") return stored;
    if (!stored.empty()) engine::log("Language = %s is no script choice; ignored", stored.c_str());
    return "";
}

bool SentenceManager::haveFont() {
    engine::LanguageType language = engine::Device::getLanguage();
    // Both Chinese fonts are required, whichever script is chosen, so switching script needs no
    // further download.
    if (language == engine::LanguageType::CHINESE &&
        (!inWritableFolder(SIMPLIFIED_FONT) || !inWritableFolder(TRADITIONAL_FONT)))
        return false;
    if (language == engine::LanguageType::KOREAN && !inWritableFolder(KOREAN_FONT)) return false;
    return true;
}

std::string SentenceManager::getKey() {
    if (!haveFont()) return "English";
    switch (engine::Device::getLanguage()) {
        case engine::LanguageType::KOREAN: return "Korean";
        case engine::LanguageType::JAPANESE: return "Japanese";
        case engine::LanguageType::CHINESE: return storedScript();
        default: return "English";
    }
}

std::string SentenceManager::getFontName() {
    if (!haveFont()) return DEFAULT_FONT;
    std::string writable = engine::FileUtils::getInstance().getWritablePath();
    engine::LanguageType language = engine::Device::getLanguage();
    if (language == engine::LanguageType::KOREAN) return writable + KOREAN_FONT;
    // Returned without the writable path, and haveFont does not ask for it.
    if (language == engine::LanguageType::ARABIC) return ARABIC_FONT;
    if (language == engine::LanguageType::CHINESE) {
        std::string script = storedScript();
        if (script == "Simplified") return writable + SIMPLIFIED_FONT;
        if (script == "Traditional") return writable + TRADITIONAL_FONT;
    }
    // Also reached on a Chinese device with no stored script.
    return DEFAULT_FONT;
}

std::string SentenceManager::getSentence(SentenceType type) {
    std::string key = getKey();
    std::string text;
    // An empty key leaves the text empty, and the result is then "".
    if (!key.empty()) text = csvData->getValue(Vesk::Common::to_string(type), key);
    if (engine::Device::getLanguage() == engine::LanguageType::ARABIC) {
        std::vector<std::string> paragraphs = Vesk::Common::splitString(text, "%");
        for (auto& paragraph : paragraphs) paragraph = Vesk::Common::reversString(paragraph);
        return Vesk::Common::joinStrings(paragraphs, "\n\n");
    }
    // "#" is dropped and "%" becomes a blank line: "A#B%C" gives "AB", an empty line, then "C".
    // The full-width sign is treated like "%".
    text = Vesk::Common::replaceString(text, "#", "");
    text = Vesk::Common::replaceString(text, "%", "\n\n");
    return Vesk::Common::replaceString(text, "％", "\n\n");
}

// The device language is not checked here, so the caller decides when to ask.
void SentenceManager::setupChineseLanguage() {
    auto& hooks = DataHooks::getInstance();
    if (!DataHooks::installed(hooks.showScriptDialog, "SentenceManager::setupChineseLanguage")) return;
    DataHooks::ScriptDialog dialog;
    dialog.frameType = 2;
    dialog.message = "Select Language";
    dialog.icon = "";
    dialog.yesTitle = "簡体";
    dialog.noTitle = "繁体";
    dialog.buttonImage = "frame_btn_orange.png";
    dialog.buttonSize = engine::Size(190, 80);
    // Captures nothing, so it can run after this method has returned.
    dialog.onYes = [] { engine::UserDefault::getInstance().setStringForKey(LANGUAGE_KEY, "Simplified"); };
    dialog.onNo = [] { engine::UserDefault::getInstance().setStringForKey(LANGUAGE_KEY, "Traditional"); };
    hooks.showScriptDialog(dialog);
}
