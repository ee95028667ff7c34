/*
 * Finds the jar of host classes, starts a Java VM on it and tells those classes what to report;
 * each failure comes back as false with a message. start must succeed before setAnswers, whose
 * calls go through the bridge that start gave the VM to.
 */
#include "HostJvm.h"

#include <filesystem>

#include "app/AppSettings.h"
#include "engine/platform/JniBridge.h"

namespace host {

std::string HostJvm::jarBeside(const std::string& executableFolder) {
    return (std::filesystem::path(executableFolder) / "java" / "tarnwick_host_java.jar").string();
}

bool HostJvm::start(const std::string& jarPath, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(jarPath, ec)) {
        error = "the stand-in host classes are missing: " + jarPath;
        return false;
    }
    // A VM the bridge already holds is kept, so a second start succeeds without making another;
    // its jar is only checked for existence.
    if (engine::JniBridge::getJavaVM()) return true;
    JavaVM* vm = engine::JniBridge::createJavaVM(jarPath);
    if (!vm) {
        error = "the Java VM could not be started";
        return false;
    }
    engine::JniBridge::setJavaVM(vm);
    return true;
}

bool HostJvm::setAnswers(bool tablet, float band, std::string& error) {
    AppSettings* settings = AppSettings::getInstance();
    // The && stops at the first failure: when setTablet fails, the height is not sent.
    bool ok = engine::JniBridge::callStaticVoidMethod(settings->getHostAdsClass(), "setTablet", "(Z)V", tablet) &&
              engine::JniBridge::callStaticVoidMethod(settings->getHostActivityClass(), "setFrameOutHeight", "(F)V",
                                                      band);
    if (!ok) error = "the stand-in host classes did not take their answers (see the log)";
    return ok;
}

}  // namespace host
