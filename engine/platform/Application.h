#pragma once
// The application delegate base. The game derives its delegate from it and creates the one
// instance before the engine starts; the host then drives the lifecycle through launch(),
// enterBackground() and enterForeground(), which call the virtual handlers on the main thread.

#include "engine/platform/Device.h"

namespace engine {

class Application {
public:
    // The platform the game's native library is built for; the headless host stands in for it.
    enum class Platform { ANDROID, LINUX };

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one instance, or null before it is made and after it is destroyed.
    static Application* getInstance();

    // The game's handlers. initGLContextAttrs runs first in the launch: the rendering context is
    // set up before the app is told it has launched.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Host-facing. launch() runs initGLContextAttrs and applicationDidFinishLaunching once per process and returns its
    // answer (later calls log and return the first answer). enterBackground() and
    // enterForeground() run their handler only on a real switch: before the launch, or a second
    // report of the state the app is already in, is logged and ignored.
    bool launch();
    void enterBackground();
    void enterForeground();
    bool isLaunched() const { return _launched; }
    bool isInBackground() const { return _inBackground; }

    LanguageType getCurrentLanguage() const;
    Platform getTargetPlatform() const { return Platform::ANDROID; }

private:
    bool _launched = false;
    bool _launchResult = false;
    bool _inBackground = false;
};

}  // namespace engine
