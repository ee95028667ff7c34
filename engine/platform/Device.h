#pragma once
// Device facts the host supplies: the language, and the message box (logged and recorded).

#include <string>
#include <vector>

namespace engine {

// Language codes of the host; the numbers are what the host reports.
enum class LanguageType {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    HUNGARIAN = 10,
    PORTUGUESE = 11,
    ARABIC = 12,
    NORWEGIAN = 13,
    POLISH = 14,
    TURKISH = 15,
    UKRAINIAN = 16,
    ROMANIAN = 17,
    BULGARIAN = 18,
};

class Device {
public:
    struct MessageBox {
        std::string message;
        std::string title;
    };

    static LanguageType getLanguage();
    static void setLanguage(LanguageType language);

    // Shows a message box: headless, it is logged ("MessageBox: <title>: <message>") and recorded.
    static void messageBox(const std::string& message, const std::string& title);
    static const std::vector<MessageBox>& getMessageBoxes();
    static void clearMessageBoxes();

    // Whether the host should keep the screen from dimming (off by default).
    static void setKeepScreenOn(bool keepOn);
    static bool isKeepScreenOn();

    // Back to the defaults (English, no message boxes, screen not kept on); for tests.
    static void reset();
};

}  // namespace engine
