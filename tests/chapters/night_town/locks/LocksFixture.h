#pragma once
// The play scene on the night town with a lock pushed on top of a stand-in holder, pressed
// through the driver's taps on the lock's own buttons (by node path, so a covered button fails).

#include <functional>
#include <string>
#include <vector>

#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/PianoInput2.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TuktukInput1.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/TutorialSentence.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "framework/LockLayer.h"
#include "framework/SoundManager.h"
#include "framework/play/PlayFixture.h"

namespace locktest {

// One lock of the chapter: how to build it, what it needs, and the presses of its answer.
struct LockCase {
    std::string name;
    std::function<LockLayer*()> create;
    playtest::Progress prerequisite;
    // Button names pressed in order to enter the answer from the start state.
    std::vector<std::string> answer;
    int condition;
    const char* pressSound;
    // Layers the solved lock leaves on the stack above the room and the holders (-1: it stays).
    int holders;
};

// The presses that take one bar from `from` to `to` along its cycle.
inline int barSteps(int from, int to, int pictures, int wrapTo) {
    int steps = 0;
    for (int s = from; s != to && steps < 20; ++steps) s = s >= pictures ? wrapTo : s + 1;
    return steps;
}

inline std::vector<std::string> barPresses(const std::vector<int>& from, const std::vector<int>& to, int pictures,
                                           int wrapTo) {
    std::vector<std::string> presses;
    for (size_t i = 0; i < to.size(); ++i)
        for (int n = barSteps(from[i], to[i], pictures, wrapTo); n > 0; --n) presses.push_back(std::to_string(i + 1));
    return presses;
}

inline std::vector<std::string> keyPresses(const std::vector<int>& keys) {
    std::vector<std::string> presses;
    for (int k : keys) presses.push_back(std::to_string(k));
    return presses;
}

inline std::vector<LockCase> chapterLocks() {
    using SM = SoundManager::fileName;
    return {
        {"TrashInput2", [] { return TrashInput2::create(); }, {{}, {2096}},
         barPresses(TrashInput2::DEFAULT_BAR_LIST, TrashInput2::CORRECT_BAR_LIST, 3, 0), 2020, SM::VANITY_BTN, 1},
        {"WoodBagInput3", [] { return WoodBagInput3::create(); }, {},
         barPresses(WoodBagInput3::DEFAULT_BAR_LIST, WoodBagInput3::CORRECT_BAR_LIST, 3, 0), 2026, SM::VANITY_BTN, 1},
        {"WhiteBoxInput4", [] { return WhiteBoxInput4::create(); }, {},
         barPresses(WhiteBoxInput4::DEFAULT_BAR_LIST, WhiteBoxInput4::CORRECT_BAR_LIST, 6, 1), 2028, SM::VANITY_BTN,
         1},
        {"SuitcaseYellowInput1", [] { return SuitcaseYellowInput1::create(); }, {{}, {2007, 2086}},
         barPresses(SuitcaseYellowInput1::DEFAULT_BAR_LIST, SuitcaseYellowInput1::CORRECT_BAR_LIST, 3, 0), 2016,
         SM::VANITY_BTN, 1},
        {"TableRightInput1", [] { return TableRightInput1::create(); }, {},
         barPresses(TableRightInput1::DEFAULT_BAR_LIST, TableRightInput1::CORRECT_BAR_LIST, 4, 1), 2018, SM::FORK,
         1},
        {"CounterJuiceInput", [] { return CounterJuiceInput::create(); }, {{}, {2095}},
         barPresses(CounterJuiceInput::DEFAULT_BAR_LIST, CounterJuiceInput::CORRECT_BAR_LIST, 3, 0), 2007,
         SM::JUICE_INPUT, -1},
        {"TutorialInput", [] { return TutorialInput::create(); }, {},
         barPresses(TutorialInput::DEFAULT_BAR_LIST, TutorialInput::CORRECT_BAR_LIST, 4, 0), 2197, SM::VANITY_BTN, 1},
        {"GuitarCaseInput2", [] { return GuitarCaseInput2::create(); }, {{1018}, {}},
         barPresses(GuitarCaseInput2::DEFAULT_PASSWORDS, GuitarCaseInput2::CORRECT_PASSWORDS, 9, 0), 2022,
         SM::VANITY_BTN, 1},
        {"PianoInput2", [] { return PianoInput2::create(); }, {}, keyPresses(PianoInput2::CORRECT_ARRAY), 2024, SM::F,
         2},
        // The run is taken once the effector lying in the tuk-tuk has been picked up.
        {"TuktukInput1",
         [] { ItemManager::getInstance()->getItem(ItemIds::EFFECTOR)->obtainItem(); return TuktukInput1::create(); },
         {{}, {2097}}, keyPresses(TuktukInput1::CORRECT_ARRAY), 2014, SM::VANITY_BTN, 2},
    };
}

class LocksTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::VANITY_BTN, SM::CORRECT, SM::FORK, SM::JUICE_INPUT, SM::BIKE, SM::F, SM::G,
                                  SM::A, SM::B, SM::F_, SM::G_, SM::A_, SM::SWITCHNG})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene from the progress, with `holders` stand-in close-ups on the room and the
    // lock on top of them.
    LockLayer* open(const LockCase& lock, int holders = 1, bool start = true) {
        if (start) {
            game = play(lock.prerequisite);
            seconds(2.0);
        }
        for (int i = 0; i < holders; ++i) game->addObjectLayer(playtest::RecordingLayer::create());
        LockLayer* layer = lock.create();
        EXPECT_NE(layer, nullptr) << lock.name;
        game->addObjectLayer(layer);
        seconds(0.1);
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
    std::string pathOf(const std::string& lock, const std::string& button) {
        return "GameScene/layer/" + lock + "/" + lock + "/front/" + button;
    }
    // A press by path, as a player's tap; one frame after it.
    void press(const std::string& lock, const std::string& button, double after = 1.0 / 60.0) {
        engine::Driver::Result result = driver.tap(pathOf(lock, button));
        EXPECT_TRUE(result) << result.message;
        seconds(after);
    }
    // The answer's presses; a key pressed twice in a row waits for its flash first.
    void enter(const LockCase& lock, const std::vector<std::string>& presses) {
        for (const std::string& button : presses) press(lock.name, button, 0.25);
    }
    int played(const char* sound) const {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) ++count;
        return count;
    }
    bool complete(int condition) const { return ProgressManager::isComplete(condition); }
    engine::Node* node(const std::string& lock, const std::string& path) {
        return engine::Driver::find(pathOf(lock, path));
    }
    bool shown(const std::string& lock, const std::string& path) {
        engine::Node* n = node(lock, path);
        return n && n->isVisible();
    }
    std::string title(const std::string& lock, const std::string& button) {
        auto* b = dynamic_cast<engine::ui::Button*>(node(lock, button));
        return b ? b->getTitleText() : "?";
    }
    size_t depth() const { return game->getObjectLayers().size(); }

    engine::Driver driver;
    GameScene* game = nullptr;
};

}  // namespace locktest
