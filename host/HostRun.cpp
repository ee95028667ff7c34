#include "HostRun.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "HostJvm.h"
#include "PlayScript.h"
#include "app/AppDelegate.h"
#include "app/LineAt.h"
#include "app/TitleScene.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/GLView.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/FrameLayer.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// Prints the log lines added since the last call.
class LogPrinter {
public:
    explicit LogPrinter(std::ostream& out) : _out(out) {}
    void flush() {
        const std::vector<std::string> lines = engine::Log::lines();
        for (size_t i = _printed; i < lines.size(); ++i) _out << lines[i] << "\n";
        _printed = lines.size();
    }

private:
    std::ostream& _out;
    size_t _printed = 0;
};

std::string executableFolderOf(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path().string();
}

bool titleRuns() {
    return SceneManager::getInstance()->getSceneType() == SceneManager::TITLE &&
           !engine::Director::getInstance()->isInTransition();
}

bool playSceneRuns() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer()) &&
           !engine::Director::getInstance()->isInTransition();
}

// Runs frames until the test holds, for at most `limit` seconds.
bool stepUntil(engine::Driver& driver, const std::function<bool()>& test, double limit) {
    const auto most = static_cast<long>(std::lround(limit * 60.0));
    for (long i = 0; i < most; ++i) {
        if (test()) return true;
        driver.step();
    }
    return test();
}

template <typename T>
T* findFirst(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* typed = dynamic_cast<T*>(node)) return typed;
    for (engine::Node* child : node->getChildren())
        if (T* found = findFirst<T>(child)) return found;
    return nullptr;
}

// False with `error` when the driver refused the touch (a covered node, a running transition):
// a script that goes on after a touch that did not land would test something else.
bool done(const engine::Driver::Result& result, std::string& error) {
    if (!result) error = result.message;
    return result.ok;
}

bool runCommand(engine::Driver& driver, const ScriptCommand& c, std::ostream& out, std::string& error) {
    auto* app = engine::Application::getInstance();
    switch (c.kind) {
        case ScriptCommand::Kind::WAIT: driver.advance(c.seconds); return true;
        case ScriptCommand::Kind::FRAMES: driver.step(static_cast<unsigned>(c.count)); return true;
        case ScriptCommand::Kind::TAP: return done(driver.tap(c.path), error);
        case ScriptCommand::Kind::TOUCH: return done(driver.tap(engine::Vec2(c.x1, c.y1)), error);
        case ScriptCommand::Kind::DRAG:
            return done(driver.drag(engine::Vec2(c.x1, c.y1), engine::Vec2(c.x2, c.y2), static_cast<unsigned>(c.count)),
                        error);
        case ScriptCommand::Kind::BACKGROUND: app->enterBackground(); return true;
        case ScriptCommand::Kind::FOREGROUND: app->enterForeground(); return true;
        case ScriptCommand::Kind::DUMP: out << engine::Driver::dump(); return true;
        case ScriptCommand::Kind::SELECT_ITEM:
        case ScriptCommand::Kind::OPEN_ITEM:
        case ScriptCommand::Kind::DRAG_ITEM: return PlayScript::runItemCommand(driver, c, error);
    }
    return true;
}

}  // namespace

std::string HostRun::findResourceRoot(const std::string& start) {
    std::error_code ec;
    for (fs::path dir = fs::absolute(start, ec); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_regular_file(dir / "res" / "Settings.json", ec)) return dir.string();
        if (dir == dir.parent_path()) break;
    }
    return "";
}

std::string HostRun::defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "tarnwick").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "tarnwick").string();
}

bool HostRun::defaultRun(const std::function<void(const std::string&)>& note, std::string& error) {
    engine::Driver driver;
    // A Chinese device with no script stored is asked for one on the splash; Yes is Simplified.
    auto scriptQuestion = [] {
        Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
        return main && SceneManager::getInstance()->getSceneType() == SceneManager::SPLASH ? findFirst<FrameLayer>(main)
                                                                                           : nullptr;
    };
    if (!stepUntil(driver, [&] { return titleRuns() || scriptQuestion(); }, 15.0)) {
        error = "the title scene did not come";
        return false;
    }
    if (FrameLayer* question = scriptQuestion()) {
        engine::RefPtr<FrameLayer> keep(question);
        // The dialog's buttons rest for a moment after it opens.
        driver.advance(1.5);
        note("the script question, answered Yes");
        if (!done(driver.tap(engine::Driver::worldCentre(question->getYesButton())), error)) return false;
        // The scene change it asks for starts with the next frame.
        driver.step();
    }
    if (!stepUntil(driver, titleRuns, 15.0)) {
        error = "the title scene did not come";
        return false;
    }
    auto* title = dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer());
    auto* cover = title ? dynamic_cast<engine::ui::Widget*>(engine::Driver::find("TitleScene/fade")) : nullptr;
    if (!cover) {
        error = "the title has no \"fade\"";
        return false;
    }
    if (!stepUntil(driver, [cover] { return cover->isTouchEnabled(); }, 15.0)) {
        error = "the title never took taps";
        return false;
    }
    // The follow pop-up of some devices covers the title until it is closed. Looked for by type,
    // so that a device without it logs no missing node. Its input block lasts as long as its
    // opening, so it takes the tap on close a frame after its frame stops moving.
    if (LineAt* popup = findFirst<LineAt>(title)) {
        engine::RefPtr<LineAt> keep(popup);
        if (!stepUntil(driver, [popup] { return popup->getFrame()->getNumberOfRunningActions() == 0; }, 5.0)) {
            error = "the follow pop-up never finished opening";
            return false;
        }
        driver.step();
        if (!done(driver.tap("LineAt/frame/close"), error)) return false;
        driver.advance(1.0);
    }
    note("tap on the title");
    if (!done(driver.tap("TitleScene/fade"), error)) return false;
    if (!stepUntil(driver, playSceneRuns, 40.0)) {
        error = "the play scene did not come";
        return false;
    }
    driver.advance(1.0);
    auto* offer = findFirst<FrameLayer>(SceneManager::getInstance()->getMainLayer());
    if (!offer || !offer->getNoButton()) {
        note("no tutorial offer in the play scene");
        return true;
    }
    note("the tutorial offer, answered No");
    if (!done(driver.tap(engine::Driver::worldCentre(offer->getNoButton())), error)) return false;
    driver.advance(0.1);
    if (!stepUntil(driver, playSceneRuns, 10.0)) {
        error = "the play scene did not come back after the offer";
        return false;
    }
    driver.advance(2.0);
    return true;
}

int HostRun::run(const HostOptions& options, const std::string& executableFolder, std::ostream& out,
                 std::ostream& err) {
    const std::string root = options.resourceRoot.empty() ? findResourceRoot(executableFolder) : options.resourceRoot;
    std::error_code ec;
    if (root.empty() || !fs::is_directory(fs::path(root) / "res", ec)) {
        err << "tarnwick: no res/ folder found" << (root.empty() ? "" : " in " + root) << "; use --resources DIR\n";
        return USAGE_ERROR;
    }
    std::vector<ScriptCommand> commands;
    if (!options.scriptFile.empty()) {
        std::ifstream file(options.scriptFile);
        if (!file) {
            err << "tarnwick: cannot read the script " << options.scriptFile << "\n";
            return SCRIPT_ERROR;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        if (!PlayScript::parse(text.str(), commands, error)) {
            err << "tarnwick: " << options.scriptFile << ": " << error << "\n";
            return SCRIPT_ERROR;
        }
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(root);
    files.setWritablePath(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
    engine::Device::setLanguage(options.language);
    if (options.jvm) {
        std::string error;
        if (!HostJvm::start(HostJvm::jarBeside(executableFolder), error) ||
            !HostJvm::setAnswers(options.tablet, options.band, error)) {
            err << "tarnwick: " << error << "\n";
            return USAGE_ERROR;
        }
    }
    if (options.frameGiven()) {
        engine::GLView* view = engine::GLView::create(AppDelegate::WINDOW_NAME);
        view->setFrameSize(options.frameWidth, options.frameHeight);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    LogPrinter log(out);
    AppDelegate app;
    app.launch();
    log.flush();

    int code = OK;
    if (options.scriptFile.empty()) {
        std::string error;
        const bool reached = defaultRun(
            [&](const std::string& line) {
                log.flush();
                out << "tarnwick: " << line << "\n";
            },
            error);
        log.flush();
        if (!reached) {
            err << "tarnwick: default run: " << error << "\n";
            code = SCRIPT_ERROR;
        }
    } else {
        engine::Driver driver;
        for (const ScriptCommand& c : commands) {
            std::string error;
            const bool ran = runCommand(driver, c, out, error);
            log.flush();
            if (!ran) {
                err << "tarnwick: " << options.scriptFile << ": line " << c.line << ": " << error << "\n";
                code = SCRIPT_ERROR;
                break;
            }
        }
    }
    out << "--- running scene\n" << engine::Driver::dump();
    return code;
}

int HostRun::main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        err << "tarnwick: " << error << "\n" << HostOptions::usage();
        return USAGE_ERROR;
    }
    if (options.help) {
        out << HostOptions::usage();
        return OK;
    }
    return run(options, executableFolderOf(argc > 0 ? argv[0] : "tarnwick"), out, err);
}

}  // namespace host
