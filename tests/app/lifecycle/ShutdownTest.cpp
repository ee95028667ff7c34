// Leaving while downloads are under way: the network worker is stopped and joined before the
// engine and the process go, whatever state its transfers are in (answered and waiting in the
// task queue, half-way, or stalled). Under the sanitizers a use after free or a leak here fails
// the run; a hang is caught by the test time-out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <zip.h>

#include "app/AppDelegate.h"
#include "app/AppSettings.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/testing/Driver.h"
#include "support/GameReset.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace {

constexpr int HOST_RUNS = 16;
constexpr int ENGINE_CYCLES = 24;
constexpr size_t BUSY_BODY = 8 * 1024 * 1024;

// A tiny archive with one file at the top of the writable folder.
std::string oneFileArchive(const std::string& name, const std::string& content) {
    testsupport::TempDir stage;
    const std::string path = stage.path() + "pack.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return "";
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Answers for the packs in the order the client asks: a small archive, two large bodies that take
// the worker a while (so that their answers race the end of the run), and the ending movie pack
// never answers (a transfer under way at the end).
class ShutdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        const std::string movie = oneFileArchive("title.mp4", "movie");
        ASSERT_FALSE(movie.empty());
        server.route("/title", "200 OK", movie);
        // Large bodies keep the worker busy while the host ends, so that its answers come in
        // at every point of the host's exit.
        server.route("/sound", "200 OK", std::string(BUSY_BODY, 's'));
        server.route("/bulk", "200 OK", std::string(BUSY_BODY, 'b'));
        server.route("/ending", "200 OK", oneFileArchive("ending_movie.mp4", "end"));
    }

    // Settings that point every pack at the server, for a fresh writable folder.
    std::string settings() const {
        return "{\"download\": {\"titleMovie\": \"" + server.url("/title") + "\", \"sound\": \"" + server.url("/sound") +
               "\", \"bandPictures\": \"" + server.url("/bulk") + "\", \"endingMovie\": \"" + server.url("/stall") +
               "\"}, \"http\": {\"connectTimeoutSeconds\": 5, \"readTimeoutSeconds\": 30}}";
    }

    LocalHttpServer server;
};

TEST_F(ShutdownTest, ShortHostRunsWithDownloadsInFlightEndCleanly) {
    testsupport::TempDir work;
    const std::string script = work.write("script.txt", "frames 1\n");
    for (int run = 0; run < HOST_RUNS; ++run) {
        const std::string data = work.path() + "data" + std::to_string(run) + "/";
        work.write("data" + std::to_string(run) + "/" + AppSettings::FILE_NAME, settings());
        const std::string output = work.path() + "out" + std::to_string(run) + ".txt";
        // Every other run leaves after one frame, the rest after more and more, so that the
        // transfers are at different points when the host ends.
        const std::string runScript = run % 2 == 0 ? script : work.write("script" + std::to_string(run) + ".txt",
                                                                        "frames " + std::to_string(run * 1000) + "\n");
        const std::string command = std::string(TARNWICK_HOST_EXECUTABLE) + " --quiet --resources '" +
                                    TARNWICK_SOURCE_DIR + "' --data '" + data + "' --script '" + runScript + "' >'" +
                                    output + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "run " << run << " ended with status " << status << ":\n"
            << work.read("out" + std::to_string(run) + ".txt");
    }
    // How far each run's transfers got depends on the worker thread's timing (a run may end before
    // its first request leaves, or with the band pack's stalled answer pending): what must hold
    // whatever they reached is the clean exit above.
}

TEST_F(ShutdownTest, EngineStartAndStopCyclesWithDownloadsInFlight) {
    for (int cycle = 0; cycle < ENGINE_CYCLES; ++cycle) {
        SCOPED_TRACE(cycle);
        testsupport::resetGame();
        testsupport::TempDir writable;
        writable.write(AppSettings::FILE_NAME, settings());
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
        files.setWritablePath(writable.path());
        {
            auto app = std::make_unique<AppDelegate>();
            ASSERT_TRUE(app->launch());
            // A few frames run the answers that have arrived; the rest are still on their way.
            engine::Driver().step(static_cast<unsigned>(cycle % 4));
        }
        testsupport::resetGame();
        EXPECT_EQ(engine::TaskQueue::getInstance().pendingCount(), 0u);
    }
}

}  // namespace
