#include "HostRun.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "HostJvm.h"
#include "HostOutput.h"
#include "HostState.h"
#include "PlayScript.h"
#include "ScriptChecks.h"
#include "app/AppDelegate.h"
#include "app/LineAt.h"
#include "app/TitleScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/network/HttpClient.h"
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

bool isWait(const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::WAIT || c.kind == ScriptCommand::Kind::FRAMES; }

// A wait one frame at a time, the hook told after each: the frames Driver::advance would run.
bool runWatchedWait(engine::Driver& driver, const ScriptCommand& c, size_t index, ScriptHook& hook) {
    const auto frames =
        c.kind == ScriptCommand::Kind::WAIT ? static_cast<unsigned>(std::llround(c.seconds * 60.0)) : static_cast<unsigned>(c.count);
    for (unsigned frame = 1; frame <= frames; ++frame) {
        driver.step();
        hook.waitFrame(c, index, frame);
    }
    return true;
}

}  // namespace

bool HostRun::runCommand(engine::Driver& driver, const ScriptCommand& c, HostOutput& out, std::string& error) {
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
        case ScriptCommand::Kind::DUMP: out.text(engine::Driver::dump()); return true;
        case ScriptCommand::Kind::STATE: out.text(HostState::describe()); return true;
        case ScriptCommand::Kind::EXPECT: return ScriptChecks::run(c.check, error);
        case ScriptCommand::Kind::SELECT_ITEM:
        case ScriptCommand::Kind::OPEN_ITEM:
        case ScriptCommand::Kind::DRAG_ITEM: return PlayScript::runItemCommand(driver, c, error);
        case ScriptCommand::Kind::STROKE: return PlayScript::runStroke(driver, c, error);
        case ScriptCommand::Kind::DRAG_PATH: return PlayScript::runDragPath(driver, c, error);
        case ScriptCommand::Kind::MENU: return PlayScript::runMenu(driver, error);
    }
    return true;
}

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

bool HostRun::prepareDataFolder(const std::string& given, std::string& folder, std::string& error) {
    std::error_code ec;
    fs::path path = fs::absolute(given.empty() ? defaultDataFolder() : given, ec);
    if (ec) {
        error = "cannot find the data folder " + given + ": " + ec.message();
        return false;
    }
    path = path.lexically_normal();
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
        error = "the data folder " + path.string() + " is not a folder";
        return false;
    }
    fs::create_directories(path, ec);
    if (ec) {
        error = "cannot make the data folder " + path.string() + ": " + ec.message();
        return false;
    }
    // A saved game must reach the disk: try a file there before the game starts.
    std::string probe = (path / ".tarnwick-write-test-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        error = "cannot write in the data folder " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    close(fd);
    fs::remove(probe, ec);
    folder = path.string();
    return true;
}

std::string HostRun::resourceRootFor(const HostOptions& options, const std::string& executableFolder) {
    if (!options.resourceRoot.empty()) return options.resourceRoot;
    std::string root = findResourceRoot(executableFolder);
#ifdef TARNWICK_SOURCE_DIR
    // A build folder outside the source tree: the tree the host was built from.
    if (root.empty()) root = findResourceRoot(TARNWICK_SOURCE_DIR);
#endif
    return root;
}

int HostRun::run(const HostOptions& options, const std::string& executableFolder, std::ostream& console,
                 std::ostream& err, ScriptHook* hook) {
    HostOutput out(console, err, options.quiet);
    std::string error;
    if (!options.logFile.empty() && !out.openLogFile(options.logFile, error)) {
        out.error(error);
        return USAGE_ERROR;
    }
    const std::string root = resourceRootFor(options, executableFolder);
    std::error_code ec;
    if (root.empty() || !fs::is_directory(fs::path(root) / "res", ec)) {
        out.error("no res/ folder found" + (root.empty() ? std::string() : " in " + root) + "; use --resources DIR");
        return USAGE_ERROR;
    }
    std::vector<ScriptCommand> commands;
    if (!options.scriptFile.empty()) {
        // A folder would pass as an empty script. A device or a pipe may never end (/dev/zero) or
        // wait for a writer, and a file past the limit (also one that grows while it is read) would
        // be read whole into memory: neither is read.
        const fs::file_status status = fs::status(options.scriptFile, ec);
        if (fs::is_directory(status)) {
            out.error("the script " + options.scriptFile + " is a folder, not a file");
            return SCRIPT_ERROR;
        }
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            out.error("the script " + options.scriptFile + " is not a regular file (a device, a pipe or a socket)");
            return SCRIPT_ERROR;
        }
        std::string text;
        using Read = engine::FileUtils::BoundedRead;
        const Read read = engine::FileUtils::getInstance().readFileUpTo(options.scriptFile, PlayScript::MAX_SCRIPT_BYTES, text);
        if (read == Read::TOO_LARGE) {
            const std::uintmax_t size = fs::file_size(options.scriptFile, ec);
            const std::string has = ec ? std::string("more") : std::to_string(size) + " bytes, more";
            out.error("the script " + options.scriptFile + " has " + has + " than the " +
                      std::to_string(PlayScript::MAX_SCRIPT_BYTES) + " a script may have");
            return SCRIPT_ERROR;
        }
        if (read != Read::READ) {
            out.error("cannot read the script " + options.scriptFile);
            return SCRIPT_ERROR;
        }
        if (!PlayScript::parse(text, commands, error)) {
            out.error(options.scriptFile + ": " + error);
            return SCRIPT_ERROR;
        }
    }
    std::string dataFolder;
    if (!prepareDataFolder(options.dataFolder, dataFolder, error)) {
        out.error(error + "; use --data DIR");
        return USAGE_ERROR;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(root);
    files.setWritablePath(dataFolder);
    engine::Device::setLanguage(options.language);
    if (options.jvm) {
        if (!HostJvm::start(HostJvm::jarBeside(executableFolder), error) ||
            !HostJvm::setAnswers(options.tablet, options.band, error)) {
            out.flushLog();
            out.error(error);
            return USAGE_ERROR;
        }
    }
    if (options.frameGiven()) {
        engine::GLView* view = engine::GLView::create(AppDelegate::WINDOW_NAME);
        view->setFrameSize(options.frameWidth, options.frameHeight);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    // Every run starts from the random state of a fresh process, also a second run in one process
    // (a test, a benchmark): the shuffled boards a script was written against come back.
    std::srand(1);
    AppDelegate app;
    app.launch();
    out.flushLog();

    int code = OK;
    if (options.scriptFile.empty()) {
        const bool reached = defaultRun(
            [&](const std::string& line) {
                out.flushLog();
                out.note(line);
            },
            error);
        out.flushLog();
        if (!reached) {
            out.error("default run: " + error);
            code = SCRIPT_ERROR;
        }
    } else {
        engine::Driver driver;
        for (size_t i = 0; i < commands.size(); ++i) {
            const ScriptCommand& c = commands[i];
            const ScriptHook::Next next = hook ? hook->before(c, i) : ScriptHook::Next::RUN;
            if (next == ScriptHook::Next::END) break;
            if (next == ScriptHook::Next::SKIP) continue;
            error.clear();
            const bool ran = hook && isWait(c) ? runWatchedWait(driver, c, i, *hook) : runCommand(driver, c, out, error);
            if (hook) hook->after(c, i, ran);
            out.flushLog();
            if (!ran) {
                out.error(options.scriptFile + ": line " + std::to_string(c.line) + ": " + error);
                code = SCRIPT_ERROR;
                break;
            }
        }
    }
    out.tree("--- running scene\n" + engine::Driver::dump());
    out.text(HostState::describe());
    // What the state made lives to the next frame, and no frame comes.
    engine::AutoreleasePool::getInstance().clear();
    out.flushLog();
    out.finish();
    return code;
}

int HostRun::main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        err << "tarnwick: " << HostOutput::cut(error) << "\n" << HostOptions::usage();
        return USAGE_ERROR;
    }
    if (options.help) {
        out << HostOptions::usage();
        return OK;
    }
    const int code = run(options, executableFolderOf(argc > 0 ? argv[0] : "tarnwick"), out, err);
    // Downloads may still be under way: their worker must be joined, and the requests it drops
    // released, before main returns and the static objects go.
    engine::HttpClient::destroyInstance();
    return code;
}

}  // namespace host
