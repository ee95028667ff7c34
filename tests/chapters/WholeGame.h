#pragma once
// The whole game as a player plays it, from an empty data folder: the five chapters of the story
// by their shipped scripts, the bonus stage from the title's continue to its clear scene and its
// new start, and the four mini-games replayed from the title's panel, the app ended and started
// again after every script so that each one plays on the tables read back from disk. After each:
// the script's end and hint walk as its chapter's own test checks them, the tables on disk the
// chapter's kept state, and a log free of error lines (the script run fails on one). Played once
// on a phone (whole_game) and once on each other screen the host reports (devices).

#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChapterWalks.h"
#include "KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace wholegame {

struct Chapter {
    const char* script;
    const char* keptState;
    void (*expectPlayed)(const std::vector<playwalk::Milestone>&, std::string&);
};

inline const Chapter CHAPTERS[] = {
    {"night_town.txt", "night_town_end", chapterwalks::expectNightTown},
    {"hotel_night.txt", "hotel_night_end", chapterwalks::expectHotelNight},
    {"hotel_day.txt", "hotel_day_end", chapterwalks::expectHotelDay},
    {"day_town.txt", "day_town_end", chapterwalks::expectDayTown},
    {"beach.txt", "story_cleared", chapterwalks::expectBeach},
    {"evening.txt", "evening_end", chapterwalks::expectEvening},
};

template <typename Base = chapterplay::KeptStateTest>
class WholeGamePlay : public Base {
protected:
    // One run of the app on the writable folder playing the script file; its output.
    virtual std::string runScript(const std::string& file) { return nighttown::runFile(file, this->writable.path()); }

    void playWholeGame() {
        for (const Chapter& chapter : CHAPTERS) {
            SCOPED_TRACE(chapter.script);
            const std::vector<playwalk::Milestone> walk = playwalk::milestones(runScript(nighttown::shipped(chapter.script)));
            std::string record;
            chapter.expectPlayed(walk, record);
            std::cout << "--- " << chapter.script << "\n" << record;
            // A new game's first start writes the touch setting the kept states were made without.
            playwalk::expectKeptState(this->writable.path(), chapter.keptState, {"bgm", "touch"});
            if (this->HasFailure()) return;
            this->restartApp();
        }

        // The mini-games from the title's panel: a level won in each, as the store keeps it.
        const std::vector<playwalk::Milestone> replay = playwalk::milestones(runScript(nighttown::shipped("replay.txt")));
        ASSERT_EQ(replay.size(), 5u) << "a milestone after each game's win, and the title";
        const char* const games[] = {"TowerOfHanoi", "YadokariWalk", "DrawObjGame", "EffectorGame", "TitleScene"};
        for (size_t n = 0; n < replay.size(); ++n) EXPECT_EQ(replay[n].top, games[n]);
        const nlohmann::json store =
            nlohmann::json::parse(playwalk::readFile(this->writable.path() + "/UserDefault.json"));
        EXPECT_EQ(store["TowerOfHanoi2"]["bool"], true) << "the tower's level 2 won";
        EXPECT_EQ(store["YadokariWalk"]["int"], 7) << "the crab plays level 7 next";
        EXPECT_EQ(store["DrawObjGame"]["int"], 6) << "the line game plays level 6 next";
        // Replaying changes no progress: the tables are those the bonus stage left.
        for (const char* table : {"Condition.csv", "Item.csv"}) {
            EXPECT_EQ(playwalk::tableRows(this->writable.path() + "/" + table),
                      playwalk::tableRows(std::string(TARNWICK_SOURCE_DIR) + "/scripts/play/state/evening_end/" + table))
                << table;
        }
    }
};

}  // namespace wholegame
