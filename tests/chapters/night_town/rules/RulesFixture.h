#pragma once
// The chapter's rules played through the close-ups' own spots, on the left wall's close-up
// fixture: paths that know the locks' doubled names, and a fingerprint of every record.

#include <string>

#include "../view3/View3Fixture.h"

namespace rulestest {

class RulesTest : public view3test::View3Test {
protected:
    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CALL_BELL, SM::CHAIR, SM::JUICE_INPUT, SM::CHEERS, SM::WALK, SM::INK, SM::DHUKUSHI,
                                  SM::CORK, SM::CUSHION, SM::DOWN_MAN, SM::PUG, SM::CRACKER, SM::PAPER, SM::CLEANER})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // Locks carry their class name twice: the layer and the scene file's root.
    static std::string on(const std::string& layer, const std::string& widget) {
        const bool lock = layer == "Counter1" || layer == "CounterJuiceInput";
        return "GameScene/layer/" + layer + (lock ? "/" + layer : std::string()) + "/front/" + widget;
    }
    void through(const std::string& layer, const std::string& widget, double after = 0.5) {
        ASSERT_TRUE(tapPath(on(layer, widget)));
        seconds(after);
    }
    static bool shownOn(const std::string& layer, const std::string& widget) {
        engine::Node* n = node(on(layer, widget));
        return n && n->isVisible();
    }
    static int opacityOn(const std::string& layer, const std::string& widget) {
        engine::Node* n = node(on(layer, widget));
        return n ? n->getOpacity() : -1;
    }
    // Every item's and condition's record, as one string.
    static std::string records() {
        std::string out;
        for (int id = 1001; id <= 1210; ++id) {
            Item* item = ItemManager::getInstance()->getItem(id);
            out += item->isGet() ? 'g' : '-';
            out += item->isUse() ? 'u' : '-';
        }
        for (int id = 2001; id <= 2245; ++id) out += ProgressManager::isComplete(id) ? '1' : '0';
        return out;
    }
};

}  // namespace rulestest
