#pragma once
// A symbol-pattern lock of the family's own, shaped like the day town's (three buttons of six
// symbols, a start that is not the rows' first symbol, a prerequisite), built from a scene file
// in the writable folder and pushed over a stand-in holder on the play scene; pressed through the
// driver's taps on its buttons.

#include <algorithm>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/testing/Driver.h"
#include "framework/SoundManager.h"
#include "framework/SymbolLock.h"
#include "framework/play/PlayFixture.h"

namespace patterntest {

class PatternProbe : public SymbolLock {
public:
    static constexpr const char* LAYER_NAME = "PatternProbe.csb";
    static constexpr float BLOCK_TIME = 2.3f;
    static inline const std::vector<std::string> ROW = {"A", "B", "C", "D", "E", "F"};
    static inline const Pattern PATTERN = {ROW, ROW, ROW};
    static inline const std::vector<std::string> DEFAULT_PASSWORDS = {"B", "A", "F"};
    static inline const std::vector<std::string> CORRECT_PASSWORDS = {"D", "F", "A"};
    static inline std::vector<std::string> currentPassword = DEFAULT_PASSWORDS;

    static PatternProbe* create() { return engine::finishCreate(new PatternProbe()); }

protected:
    PatternProbe()
        : SymbolLock(
              {.layerName = LAYER_NAME, .lockCondition = ConditionIds::BIKE_BOX_LOCK_SOLVED, .blockTime = BLOCK_TIME},
              {.pattern = &PATTERN,
               .defaults = &DEFAULT_PASSWORDS,
               .answer = &CORRECT_PASSWORDS,
               .current = &currentPassword}) {}
    bool prerequisite() const override { return ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT); }
};

// The probe's scene file: the front view with buttons "1" .. "n" side by side.
inline std::string probeScene(int buttons) {
    std::string children;
    for (int i = 1; i <= buttons; ++i) {
        if (i > 1) children += ",";
        children += R"({"type": "Button", "name": ")" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(120 + 200 * (i - 1)) +
                    R"(, 380], "size": [120, 150], "title": {"text": "?", "font": "", "size": 64}})";
    }
    return R"({"type": "Layer", "name": "PatternProbe", "size": [640, 736], "children": [)"
           R"({"type": "Widget", "name": "front", "size": [640, 736], "children": [)" +
           children + "]}]}";
}

class PatternLockTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        PatternProbe::currentPassword = PatternProbe::DEFAULT_PASSWORDS;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::VANITY_BTN, SM::CORRECT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        writableFile(PatternProbe::LAYER_NAME, probeScene(3));
        engine::FileUtils::getInstance().addSearchPath(writable.path(), true);
    }
    void TearDown() override {
        PatternProbe::currentPassword = PatternProbe::DEFAULT_PASSWORDS;
        PlayTest::TearDown();
    }

    // The play scene (with the prerequisite when asked), a holder on the room and the lock on it.
    PatternProbe* open(bool prerequisite = true) {
        if (!game) {
            if (prerequisite) ProgressManager::getInstance()->getCondition(ConditionIds::DAY_BUS_LEFT)->complate();
            game = play();
            seconds(2.0);
            holder = playtest::RecordingLayer::create();
            game->addObjectLayer(holder);
        }
        PatternProbe* lock = PatternProbe::create();
        EXPECT_NE(lock, nullptr);
        game->addObjectLayer(lock);
        seconds(0.1);
        engine::AudioEngine::getInstance().clearPlayed();
        return lock;
    }
    // A new game and a new play scene for the next case of a table.
    void fresh() {
        restart();
        game = nullptr;
        holder = nullptr;
    }
    static std::string pathOf(const std::string& button) {
        return "GameScene/layer/PatternProbe/PatternProbe/front/" + button;
    }
    // A player's tap on the button, then the wait.
    void press(const std::string& button, double after = 0.1) {
        engine::Driver::Result result = driver.tap(pathOf(button));
        EXPECT_TRUE(result) << button << ": " << result.message;
        seconds(after);
    }
    // The presses that take every button from `from` to `to` along its row, the last button
    // first (so that an entry one past the answer on the last button never passes the answer).
    static std::vector<std::string> presses(const std::vector<std::string>& from, const std::vector<std::string>& to) {
        std::vector<std::string> out;
        const auto& row = PatternProbe::ROW;
        for (size_t i = to.size(); i-- > 0;) {
            auto a = std::find(row.begin(), row.end(), from[i]) - row.begin();
            auto b = std::find(row.begin(), row.end(), to[i]) - row.begin();
            for (auto n = (b - a + 6) % 6; n > 0; --n) out.push_back(std::to_string(i + 1));
        }
        return out;
    }
    void enter(const std::vector<std::string>& buttons, double gap = 0.1) {
        for (const std::string& b : buttons) press(b, gap);
    }
    engine::ui::Button* button(const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(engine::Driver::find(pathOf(name)));
    }
    std::string title(const std::string& name) {
        engine::ui::Button* b = button(name);
        return b ? b->getTitleText() : "?";
    }
    int played(const char* sound) const {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) ++count;
        return count;
    }
    void back(double after = 0.2) {
        engine::Driver::Result result = driver.tap(std::string("GameScene/footer/back"));
        EXPECT_TRUE(result) << result.message;
        seconds(after);
    }
    static bool solved() { return ProgressManager::isComplete(ConditionIds::BIKE_BOX_LOCK_SOLVED); }
    size_t depth() const { return game->getObjectLayers().size(); }
    bool onTop() const { return dynamic_cast<PatternProbe*>(game->getCurrentObjectLayer()) != nullptr; }

    engine::Driver driver;
    GameScene* game = nullptr;
    playtest::RecordingLayer* holder = nullptr;
};

}  // namespace patterntest
