#pragma once
// The play scene settled on the night town room, with the driver's finger and helpers to reach
// the mini-games' nodes on screen: their world centres, the tutorial pages, the dialog's buttons.

#include <gtest/gtest.h>

#include <string>

#include "data/Item.h"
#include "data/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameLayer.h"
#include "framework/GameLayer.h"
#include "framework/minigame/MiniGameFixture.h"
#include "support/HeldItem.h"

namespace simplegames {

class SimpleGamesTest : public minigametest::MiniGameTest {
protected:
    static engine::Vec2 centre(const engine::Node* node) { return engine::Driver::worldCentre(node); }

    // A tap at the node's world centre; the driver says whether it could be dispatched.
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(driver.tap(centre(node)));
    }

    // Turns every tutorial page with taps on the dark overlay, until the overlay has gone.
    void readTutorial(GameLayer* game) {
        seconds(1.7);
        for (size_t i = 0; i < game->getTutorialPages().size(); ++i) {
            tapNode(game->getBlackOverlay());
            seconds(1.6);
        }
        seconds(1.0);
        ASSERT_FALSE(game->getBlackOverlay()->isTouchEnabled());
    }

    // The open dialog of the running scene, if any.
    FrameLayer* dialog() {
        Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
        if (!main) return nullptr;
        for (engine::Node* child : main->getChildren()) {
            if (auto* frame = dynamic_cast<FrameLayer*>(child); frame && !frame->isClosed()) return frame;
        }
        return nullptr;
    }

    bool isTop(const ObjectLayer* layer) const { return play->getCurrentObjectLayer() == layer; }

    static bool logged(size_t mark, const std::string& text) {
        for (const std::string& line : engine::Driver::logSince(mark)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    static void giveItem(ItemManager::ItemType item) { ASSERT_TRUE(testsupport::holdItem(item)); }
    static bool isUsed(ItemManager::ItemType item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

    engine::Driver driver;
};

}  // namespace simplegames
