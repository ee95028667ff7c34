#pragma once
// The command line of the headless host.

#include <string>

#include "engine/platform/Device.h"

namespace host {

struct HostOptions {
    // The writable folder; "" chooses the default ($XDG_DATA_HOME/tarnwick or
    // ~/.local/share/tarnwick).
    std::string dataFolder;
    // The folder that holds res/; "" finds it from the executable's location.
    std::string resourceRoot;
    std::string scriptFile;
    engine::LanguageType language = engine::LanguageType::ENGLISH;
    bool tablet = false;
    // The band outside the design area that getFrameOutHeight reports, in design points.
    float band = 0.0f;
    bool bandGiven = false;
    // The screen in pixels; without it the app creates its own view.
    float frameWidth = 0.0f;
    float frameHeight = 0.0f;
    // Start a Java VM with the stand-in host classes (implied by --tablet and --band).
    bool jvm = false;
    // Only the host's own lines, script output and errors on the console (the log file, when
    // given, still gets everything).
    bool quiet = false;
    // Where the whole output also goes; "" for none.
    std::string logFile;
    bool help = false;

    bool frameGiven() const { return frameWidth > 0.0f && frameHeight > 0.0f; }

    // False with `error` set for an unknown option or a bad value.
    static bool parse(int argc, const char* const* argv, HostOptions& options, std::string& error);
    static std::string usage();
    // "ja", "en", ... to the host's language code; false for an unknown code.
    static bool languageFromCode(const std::string& code, engine::LanguageType& language);
};

}  // namespace host
