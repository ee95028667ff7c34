#pragma once
// Runs a play script through the host in-process, as `scripts/play.sh --script FILE` runs it, on
// the shell fixture's writable folder: the script must succeed and leave no error line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HostRun.h"
#include "engine/base/Log.h"

namespace nighttown {

// Lines that tell of a fault, as the host's own clean-log check reads them. Missing pictures
// (none are shipped) and host lookups without a Java VM are expected headless.
inline bool isErrorLine(const std::string& line) {
    for (const char* mark : {": no node \"", "scene file not found", ": not JSON", "unknown field", "could not be created",
                             "not a field of", "\" is a ", "error", "Error", "failed", "エラー", "Driver: ",
                             "is not built", "no panel for"})
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

inline std::string shipped(const std::string& script) {
    return std::string(TARNWICK_SOURCE_DIR) + "/scripts/play/" + script;
}

// Runs the script file through the host; its output. `device` may set the screen (the tablet flag,
// the band and the Java VM that reports them, its stand-in jar under `executableFolder`/java).
inline std::string runFile(const std::string& file, const std::string& writable, host::HostOptions device = {},
                           const std::string& executableFolder = TARNWICK_SOURCE_DIR) {
    host::HostOptions options = device;
    options.dataFolder = writable;
    options.resourceRoot = TARNWICK_SOURCE_DIR;
    options.scriptFile = file;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(host::HostRun::run(options, executableFolder, out, err), host::HostRun::OK) << err.str();
    EXPECT_EQ(err.str(), "");
    for (const std::string& line : engine::Log::lines()) EXPECT_FALSE(isErrorLine(line)) << line;
    return out.str();
}

}  // namespace nighttown
