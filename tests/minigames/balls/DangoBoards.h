#pragma once
// A ball-sorting board read from its node tree: the bars "1", "2", ... and the dumplings
// "dango_1", ... standing on them (a dumpling's tag is its bar's number), each bar bottom up, a
// kind per picture file. Shared by the tests, which read the board on screen, and the benchmark.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ImageView.h"
#include "tests/minigames/balls/DangoSolver.h"

namespace dangotest {

struct LiveBoard {
    Board board;
    std::vector<engine::ui::ImageView*> bars;
};

// One number per picture, kept across reads so that boards read at different times compare.
class PictureKinds {
public:
    int kindOf(const std::string& picture) {
        auto [entry, added] = kinds.emplace(picture, static_cast<int>(pictures.size()));
        if (added) pictures.push_back(picture);
        return entry->second;
    }
    const std::string& pictureOf(int kind) const { return pictures.at(static_cast<size_t>(kind)); }

private:
    std::map<std::string, int> kinds;
    std::vector<std::string> pictures;
};

inline bool onScreen(const engine::Vec2& point) {
    return point.x >= 0 && point.x <= 640 && point.y >= 0 && point.y <= 1385;
}

// reachableOnly leaves out the bars whose centre is off the screen (the spare before the hint).
inline LiveBoard readBoard(engine::Node* root, PictureKinds& kinds, bool reachableOnly) {
    LiveBoard live;
    if (!root) return live;
    for (int b = 1;; ++b) {
        auto* bar = root->getChildByName<engine::ui::ImageView*>(std::to_string(b));
        if (!bar) break;
        if (reachableOnly && !onScreen(engine::Driver::worldCentre(bar))) continue;
        std::vector<engine::ui::ImageView*> dangos;
        for (int k = 1;; ++k) {
            auto* dango = root->getChildByName<engine::ui::ImageView*>("dango_" + std::to_string(k));
            if (!dango) break;
            if (dango->getTag() == b) dangos.push_back(dango);
        }
        std::sort(dangos.begin(), dangos.end(),
                  [](const auto* a, const auto* c) { return a->getPositionY() < c->getPositionY(); });
        Bar stack;
        for (const auto* dango : dangos) stack.push_back(kinds.kindOf(dango->getRenderFile()));
        live.board.push_back(stack);
        live.bars.push_back(bar);
    }
    return live;
}

}  // namespace dangotest
