/*
 * Keeps the process's one application object and turns the host's lifecycle reports into handler
 * calls that run only when the state really changes. The first object constructed registers
 * itself; launch() then opens the gate, and the background and foreground switches are refused
 * until it has been called.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* gInstance = nullptr;
}  // namespace

Application::Application() {
    if (gInstance) {
        // The first delegate keeps its place: the host already drives it.
        log("Application: an instance already exists; the new one is not the application");
        return;
    }
    gInstance = this;
}

Application::~Application() {
    // A second instance was never registered, so destroying it leaves the first in place.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

bool Application::launch() {
    if (_launched) {
        log("Application: already launched");
        return _launchResult;
    }
    // Set before the handlers run, so a launch() call made from inside one of them returns at
    // once, with false, instead of starting a second launch.
    _launched = true;
    initGLContextAttrs();
    _launchResult = applicationDidFinishLaunching();
    if (!_launchResult) log("Application: the launch failed");
    return _launchResult;
}

void Application::enterBackground() {
    if (!_launched || _inBackground) {
        log("Application: background ignored (%s)", _launched ? "already in the background" : "not launched");
        return;
    }
    _inBackground = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!_launched || !_inBackground) {
        log("Application: foreground ignored (%s)", _launched ? "already in the foreground" : "not launched");
        return;
    }
    _inBackground = false;
    applicationWillEnterForeground();
}

LanguageType Application::getCurrentLanguage() const {
    return Device::getLanguage();
}

}  // namespace engine
