#pragma once
// The play scene on the repository's res/, started from a chosen progress, with small layers that
// record what the scene does to them.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "chapters/evening_town/OverThere21.h"
#include "data/Item.h"
#include "framework/FrameworkFixture.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"
#include "ui/ItemListLayer.h"

namespace playtest {

// A close-up that records the hooks and calls the play scene makes on it.
class RecordingLayer : public ObjectLayer {
public:
    static RecordingLayer* create(std::vector<std::string>* journal = nullptr) {
        auto* layer = new RecordingLayer();
        layer->journal = journal;
        if (layer->init(engine::Rect(0, 0, 640, 736))) {
            layer->autoreleaseRef();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    void loadLayer() override {
        ++loads;
        note("load");
    }
    void close(std::function<void()> callback) override {
        note("close");
        ObjectLayer::close(std::move(callback));
    }
    void touchCanceled(const engine::Vec2& point) override {
        ++cancels;
        cancelPoint = point;
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(what);
    }
    std::vector<std::string>* journal = nullptr;
    int loads = 0;
    int cancels = 0;
    engine::Vec2 cancelPoint;
};

// The story fixtures: 2001 and every opening done unless the case says otherwise.
struct Progress {
    std::vector<int> used;
    std::vector<int> completed;
};

class PlayTest : public fwtest::FrameworkTest {
protected:
    static constexpr std::initializer_list<int> OPENINGS_DONE = {2001, 2124, 2125, 2126, 2127, 2128};

    void setProgress(const Progress& progress, bool openingsDone = true) {
        if (openingsDone) {
            for (int id : OPENINGS_DONE) ProgressManager::getInstance()->getCondition(id)->complate();
        }
        for (int id : progress.used) ItemManager::getInstance()->getItem(id)->use();
        for (int id : progress.completed) ProgressManager::getInstance()->getCondition(id)->complate();
    }
    // Starts the play scene from the progress and lets the timed start steps run.
    GameScene* play(const Progress& progress = {}, bool openingsDone = true) {
        setProgress(progress, openingsDone);
        GameScene* game = startPlay();
        seconds(0.2);
        return game;
    }
    // Resets every singleton and the writable folder's files for the next case of a table.
    void restart() {
        fwtest::dropSingletons();
        for (const auto& entry : std::filesystem::directory_iterator(writable.path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }
    static engine::Vec2 world(engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2(0, 0)); }
    void tapNode(engine::Node* node) { tap(world(node)); }
};

}  // namespace playtest
