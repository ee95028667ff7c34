// How the key-value store writes: whole files only, nothing left beside them, and nothing lost
// when a write fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

using engine::FileUtils;
using engine::UserDefault;
using testsupport::TempDir;

namespace {

class UserDefaultWrite : public ::testing::Test {
protected:
    void SetUp() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance().setWritablePath(writable.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    std::string storePath() const { return writable.path() + UserDefault::FILE_NAME; }
    TempDir writable;
};

TEST_F(UserDefaultWrite, AFailedFlushKeepsEverythingAndTheNextWriteSavesIt) {
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey("touch", 7);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));

    // Something is in the way of the file: the write fails, is logged, and leaves no partial file.
    std::filesystem::remove(storePath());
    std::filesystem::create_directories(storePath() + "/in-the-way");
    engine::Log::clear();
    store.setStringForKey("Language", "Korean");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(engine::Log::contains("could not write"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));
    EXPECT_EQ(store.getIntegerForKey("touch"), 7);
    EXPECT_EQ(store.getStringForKey("Language"), "Korean");

    // Once the way is clear, the values still unwritten go out at exit.
    std::filesystem::remove_all(storePath());
    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::getInstance();
    EXPECT_EQ(again.getIntegerForKey("touch"), 7);
    EXPECT_EQ(again.getStringForKey("Language"), "Korean");
}

TEST_F(UserDefaultWrite, AFlushReplacesTheWholeFileAndADeletedKeyStaysDeleted) {
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey("a", 1);
    store.setIntegerForKey("b", 2);
    ASSERT_TRUE(store.flush());
    store.deleteValueForKey("a");
    store.setFloatForKey("bgm", 0.3f);
    store.setDoubleForKey("tiny", 1e-300);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));
    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::getInstance();
    EXPECT_FALSE(again.hasKey("a"));
    EXPECT_EQ(again.getIntegerForKey("a"), 0);
    EXPECT_EQ(again.getIntegerForKey("b"), 2);
    EXPECT_EQ(again.getFloatForKey("bgm"), 0.3f);  // floats come back bit for bit
    EXPECT_EQ(again.getDoubleForKey("tiny"), 1e-300);
}

// Runs the step in a child process that is killed the moment the step returns, so that nothing
// the store does later (a flush, its destruction) can save it.
void runAndKill(const std::function<void()>& step) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        step();
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST_F(UserDefaultWrite, EachChangeIsOnDiskWhenTheSetterReturns) {
    struct Case {
        const char* key;
        std::function<void(UserDefault&)> change;
        // The entry as the file must hold it afterwards; null: the key is gone.
        nlohmann::json entry;
    };
    const std::vector<Case> cases = {
        {"Vib", [](UserDefault& s) { s.setBoolForKey("Vib", true); }, {{"bool", true}}},
        {"Hint", [](UserDefault& s) { s.setIntegerForKey("Hint", 12); }, {{"int", 12}}},
        {"bgm", [](UserDefault& s) { s.setFloatForKey("bgm", 0.25f); }, {{"float", 0.25}}},
        {"at", [](UserDefault& s) { s.setDoubleForKey("at", 1.5); }, {{"double", 1.5}}},
        {"Language", [](UserDefault& s) { s.setStringForKey("Language", "Traditional"); }, {{"string", "Traditional"}}},
        {"kept", [](UserDefault& s) { s.setIntegerForKey("kept", 2); }, {{"int", 2}}},
        {"kept", [](UserDefault& s) { s.deleteValueForKey("kept"); }, nullptr},
    };
    for (const Case& c : cases) {
        // Every round starts from a file that holds "kept" = 1 and nothing else.
        UserDefault::destroyInstance();
        std::filesystem::remove(storePath());
        UserDefault::getInstance().setIntegerForKey("kept", 1);
        UserDefault::destroyInstance();

        runAndKill([&] { c.change(UserDefault::getInstance()); });

        nlohmann::json doc = nlohmann::json::parse(writable.read(UserDefault::FILE_NAME), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << c.key;
        const std::string key = c.key;
        if (c.entry.is_null()) {
            EXPECT_FALSE(doc.contains(key)) << doc.dump();
        } else {
            ASSERT_TRUE(doc.contains(key)) << doc.dump();
            EXPECT_EQ(doc[key], c.entry) << key;
        }
        if (key != "kept") {
            EXPECT_EQ(doc["kept"], nlohmann::json({{"int", 1}})) << key;
        }
        EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME})) << key;
    }
}

TEST_F(UserDefaultWrite, TemporaryFilesOfAKilledWriteAreRemovedAtTheNextStart) {
    writable.write(UserDefault::FILE_NAME, R"({"touch":{"int":4}})");
    const std::string left1 = writable.write(std::string(UserDefault::FILE_NAME) + ".tmp4242_0", "{\"tou");
    const std::string left2 = writable.write(std::string(UserDefault::FILE_NAME) + ".tmp17_3", "");
    // Not ours: another file's temporary and names that only look alike.
    const std::vector<std::string> kept = {"Item.csv.tmp4242_0", std::string(UserDefault::FILE_NAME) + ".tmp",
                                           std::string(UserDefault::FILE_NAME) + ".tmpx_1",
                                           std::string(UserDefault::FILE_NAME) + ".corrupt"};
    for (const std::string& name : kept) writable.write(name, "x");

    engine::Log::clear();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("touch"), 4);
    EXPECT_FALSE(std::filesystem::exists(left1));
    EXPECT_FALSE(std::filesystem::exists(left2));
    EXPECT_TRUE(engine::Log::contains("left by an interrupted write"));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(writable.path() + name)) << name;
}

}  // namespace
