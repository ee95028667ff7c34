#pragma once
// A game of the hotel at night left in the middle: played through the room's own spots, the
// locks' buttons and drags from the bar; then either the app ends (every singleton dropped, the
// writable folder kept, the tables read back from it) or the menu starts a new game.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../bath/HotelCloseUpFixture.h"
#include "app/TitleScene.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "framework/FrameLayer.h"
#include "ui/MenuLayer.h"

namespace hotelrules {

// A lock of the chapter as the player meets it: how the room leads to it, its buttons, what its
// buttons show and the class-wide entry it keeps.
struct LockReach {
    std::string name;
    std::string buttonPrefix;
    int buttons;
    int wall;           // the room's wall and spot that lead to it
    std::string spot;
    std::vector<std::pair<std::string, std::string>> taps;  // then these close-ups' spots
    std::function<std::string(int)> shownOn;                // what button n shows
    std::function<std::vector<std::string>()> current;
    std::function<std::vector<std::string>()> start;
};

class RestartTest : public hotelcloseup::HotelCloseUpTest {
protected:
    // The one visible digit picture of a clock wheel's display, "-" when none or several.
    static std::string clockDigit(int wheel) {
        engine::Node* display = engine::Driver::find(lockPath("DrawerClock6", std::to_string(wheel)));
        std::string shown = "-";
        int count = 0;
        for (int d = 0; display && d <= 9; ++d) {
            engine::Node* digit = display->getChildByName(std::to_string(d));
            if (digit && digit->isVisible()) {
                shown = std::to_string(d);
                ++count;
            }
        }
        return count == 1 ? shown : "-";
    }
    template <typename T>
    static std::vector<std::string> texts(const std::vector<T>& values) {
        std::vector<std::string> out;
        for (const T& v : values) {
            if constexpr (std::is_same_v<T, std::string>) out.push_back(v);
            else out.push_back(std::to_string(v));
        }
        return out;
    }

    // The chapter's three locks, each reached from the room as a player would.
    static std::vector<LockReach> locks() {
        return {
            {"TvBoardLeftInput5", "", 4, FRONT, "tv", {{"TvBoard5", "left"}, {"TvBoardLeft5", "touch"}},
             [](int b) { return titleIn("TvBoardLeftInput5", std::to_string(b)); },
             [] { return TvBoardLeftInput5::currentPassword; }, [] { return TvBoardLeftInput5::DEFAULT_PASSWORDS; }},
            {"SuitcaseManInput7", "", 3, LEFT, "door", {{"Door7", "touch"}, {"SuitcaseMan7", "touch"}},
             [](int b) { return titleIn("SuitcaseManInput7", std::to_string(b)); },
             [] { return texts(SuitcaseManInput7::currentPasswords); },
             [] { return texts(SuitcaseManInput7::DEFAULT_PASSWORDS); }},
            {"DrawerClock6", "Button_", DrawerClock6::WHEELS, RIGHT, "bed", {{"Bed6", "left"}, {"BedDrawerViewLeft6", "touch"}},
             clockDigit, [] { return texts(DrawerClock6::currentBarList); },
             [] { return texts(DrawerClock6::DEFAULT_BAR_LIST); }},
        };
    }
    // From the room to the lock through the player's taps.
    void open(const LockReach& lock) {
        ASSERT_TRUE(tapWall(lock.wall, lock.spot, 0.5));
        for (const auto& [layer, node] : lock.taps) ASSERT_TRUE(tapIn(layer, node, 0.5));
        ASSERT_NE(game()->getCurrentObjectLayer(), nullptr);
        ASSERT_EQ(game()->getCurrentObjectLayer()->getName(), lock.name);
    }
    static std::vector<std::string> shown(const LockReach& lock) {
        std::vector<std::string> out;
        for (int b = 1; b <= lock.buttons; ++b) out.push_back(lock.shownOn(b));
        return out;
    }
    // A press on the lock's button by its number.
    void press(const LockReach& lock, int button, double after = 0.1) {
        ASSERT_TRUE(tapPath(lockPath(lock.name, lock.buttonPrefix + std::to_string(button))));
        seconds(after);
    }
    // Back through the footer until the room is on top again.
    void toRoom() {
        for (int i = 0; i < 8 && depth() > 1; ++i) back(0.5);
        ASSERT_EQ(depth(), 1u);
    }

    // The app ends and starts again on what reached the disk: the play scene in the room.
    void relaunch() {
        kill();
        play({}, false);
        seconds(1.8);
        ASSERT_NE(room(), nullptr) << "the saved progress chose the hotel at night";
    }
    // The menu's own buttons: the menu from the bar, "retry" (a new game) or "back" (the title),
    // then Yes in the dialog.
    void leaveThroughMenu(bool newGame) {
        ASSERT_NE(game()->getItemListLayer(), nullptr);
        ASSERT_TRUE(tapPath(engine::Driver::pathOf(game()->getItemListLayer()->menu)));
        seconds(0.6);
        MenuLayer* shownMenu = nullptr;
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* layer = dynamic_cast<MenuLayer*>(child)) shownMenu = layer;
        ASSERT_NE(shownMenu, nullptr);
        ASSERT_TRUE(tapPath(engine::Driver::pathOf(newGame ? shownMenu->retry : shownMenu->back)));
        seconds(0.3);
        FrameLayer* dialog = nullptr;
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* frame = dynamic_cast<FrameLayer*>(child); frame && !frame->isClosed()) dialog = frame;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tapPath(engine::Driver::pathOf(dialog->getYesButton())));
        seconds(2.5);
        ASSERT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    }

    // A spot of the room and whether the progress shows it.
    struct Picture {
        int wall;
        const char* node;
        bool shown;
    };
    void expectPictures(const std::vector<Picture>& pictures) {
        for (const Picture& p : pictures) {
            EXPECT_NE(wallNode(p.wall, p.node), nullptr) << wallName(p.wall) << "/" << p.node;
            EXPECT_EQ(shownOnWall(p.wall, p.node), p.shown) << wallName(p.wall) << "/" << p.node;
        }
    }

    // Every flag of the item and condition tables, as "<id>.<flag>=<value> " in table order.
    static std::string fingerprint(CsvData* items, CsvData* conditions) {
        using K = CsvConstants::Keys;
        std::string out;
        for (const std::string& id : items->getValues(K::ID))
            out += id + ".got=" + items->getValue(id, K::Item::IS_GET) + " " + id + ".used=" + items->getValue(id, K::Item::IS_USE) + " ";
        for (const std::string& id : conditions->getValues(K::ID))
            out += id + ".done=" + conditions->getValue(id, K::Condition::IS_COMPLATE) + " ";
        return out;
    }
    // The tables as the writable folder holds them, read anew from the files.
    std::string onDisk() const {
        for (const char* table : {CsvConstants::FileName::ITEM, CsvConstants::FileName::CONDITION})
            EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(writable.path() + table)) << table;
        CsvData* items = CsvData::create(CsvConstants::FileName::ITEM);
        CsvData* conditions = CsvData::create(CsvConstants::FileName::CONDITION);
        std::string out = fingerprint(items, conditions);
        items->releaseRef();
        conditions->releaseRef();
        return out;
    }
    // The tables as the running game holds them.
    static std::string loaded() {
        CsvManager* registry = CsvManager::getInstance();
        return fingerprint(registry->getCsvData(CsvConstants::FileName::ITEM),
                           registry->getCsvData(CsvConstants::FileName::CONDITION));
    }
};

}  // namespace hotelrules
