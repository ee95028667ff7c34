// A game killed while it saves must leave every table whole: each file is the state of the
// last completed save or of the save that was running, never a mix or a truncated copy.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "DataFixture.h"

using datatest::DataTest;

namespace {
constexpr int ROUNDS = 30;
// Far above the 8 saves the parent waits for at most, so the child is still at work when the kill
// comes. It must not pass 210 either, as step j takes item 1000 + j and the table ends at 1210.
constexpr int STEPS = 200;

// Step j has picked up items 1001..1000+j and completed conditions 2001..2000+j.
std::string itemsAfter(int step) {
    std::string text = "id,isGet,isUse";
    // Each line feed goes before its row, so the text ends without one, just as the saved table
    // does; the comparison is byte for byte.
    for (int id = 1001; id <= 1210; ++id) text += "\n" + std::to_string(id) + (id <= 1000 + step ? ",1,0" : ",0,0");
    return text;
}

std::string conditionsAfter(int step) {
    std::string text = "id,isComplate";
    for (int id = 2001; id <= 2245; ++id) text += "\n" + std::to_string(id) + (id <= 2000 + step ? ",1" : ",0");
    return text;
}

// Runs in the forked child only. It leaves through _exit, so the child neither returns into the
// test nor runs the exit handlers copied from the parent. The marker goes out after saveAll has
// returned, so one byte stands for one finished save.
[[noreturn]] void playAndSave(int markerFd) {
    ProgressManager* progress = ProgressManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    for (int step = 1; step <= STEPS; ++step) {
        items->getItem(1000 + step)->obtainItem();
        progress->getCondition(2000 + step)->complate();
        CsvManager::getInstance()->saveAll();
        char marker = 's';
        if (write(markerFd, &marker, 1) != 1) _exit(2);
    }
    _exit(0);
}

// Needs every write end closed, since read reports the end of the pipe only then and would
// otherwise wait.
int drain(int fd) {
    int count = 0;
    char buffer[64];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) count += static_cast<int>(got);
    return count;
}
}  // namespace

TEST_F(DataTest, KillsDuringSavesLeaveEveryTableWhole) {
    const std::string japaneseDefault = "id,text,conditionId,conditionKey,isOpen,fileName\r\n3001,t,2001,isComplate,0,\r\n";
    const std::string japaneseSaved = "id,text,conditionId,conditionKey,isOpen,fileName\n3001,t,2001,isComplate,0,\n";
    writeDefault("Item.csv", itemsAfter(0));
    writeDefault("Condition.csv", conditionsAfter(0));
    writeDefault("Hint_Japanese.csv", japaneseDefault);
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> markersBeforeKill(0, 8);

    for (int round = 0; round < ROUNDS; ++round) {
        // Without this the next child would load the progress of the last round instead of
        // starting at step 0.
        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) std::filesystem::remove_all(entry);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            playAndSave(pipeFds[1]);
        }
        close(pipeFds[1]);
        int wanted = markersBeforeKill(random);
        int seen = 0;
        char marker;
        while (seen < wanted && read(pipeFds[0], &marker, 1) == 1) ++seen;
        kill(child, SIGKILL);
        int status = 0;
        // Waiting first means that no more markers can arrive, so the drain below gives a final
        // count.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        // Markers already written but not yet read are completed saves as well.
        const int completed = seen + drain(pipeFds[0]);
        close(pipeFds[0]);

        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
            const std::string name = entry.path().filename().string();
            // A part-written temporary file may stay behind; the tables under their own names must
            // be whole.
            if (name.find(".tmp") != std::string::npos) continue;
            const std::string bytes = writable.read(name);
            if (name == "Hint_Japanese.csv") {
                EXPECT_EQ(bytes, japaneseSaved) << "round " << round;
                continue;
            }
            auto after = name == "Item.csv" ? itemsAfter : name == "Condition.csv" ? conditionsAfter : nullptr;
            ASSERT_NE(after, nullptr) << "unexpected file " << name;
            // The running save, if any, is step completed + 1; a step 0 copy is never written.
            bool whole = bytes == after(completed + 1) || (completed > 0 && bytes == after(completed));
            // With 3 markers counted, step 3 or step 4 passes. Step 5 cannot have begun, as it
            // comes after marker 4.
            EXPECT_TRUE(whole) << name << " round " << round << " after " << completed << " saves";
            engine::RefPtr<CsvData> parsed(CsvData::create(name));
            parsed->releaseRef();
            EXPECT_EQ(parsed->serialize(), bytes);
        }
        // The loop above sees only files that exist, so a lost table would pass it unnoticed.
        if (completed > 0) {
            EXPECT_TRUE(savedExists("Item.csv")) << "round " << round;
            EXPECT_TRUE(savedExists("Condition.csv")) << "round " << round;
        }
    }
}
