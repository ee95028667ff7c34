// Every shipped scene file loads, and every layer class of the play scene builds from it with
// every node it looks up.

#include <filesystem>
#include <functional>

#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Beach17_20_FrontScroll.h"
#include "chapters/beach/Opening5.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"
#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"
#include "chapters/hotel_day/Opening3.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/KarsunNight1_4_BackScroll.h"
#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"
#include "chapters/night_town/Opening1.h"
#include "chapters/night_town/TutorialRoom.h"
#include "engine/io/SceneReader.h"
#include "framework/FrameLayer.h"
#include "framework/play/PlayFixture.h"
#include "ui/BonusListLayer.h"
#include "ui/HintViewLayer.h"
#include "ui/HowToMoveRoom.h"
#include "ui/ItemViewLayer.h"
#include "ui/MemoLayer.h"
#include "ui/MenuLayer.h"

namespace playtest {
namespace {

using SceneFilesTest = PlayTest;

bool loggedMissing() {
    for (const std::string& line : engine::Log::lines()) {
        if (line.find("no node") != std::string::npos || line.find("scene file not found") != std::string::npos ||
            line.find("cannot be built") != std::string::npos || line.find(" is a ") != std::string::npos) {
            ADD_FAILURE() << line;
            return true;
        }
    }
    return false;
}

TEST_F(SceneFilesTest, EveryShippedSceneFileLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res")) {
        if (entry.path().extension() != ".csb") continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        engine::Log::clear();
        EXPECT_NE(engine::SceneReader::createNodeWithFile(entry.path().filename().string()), nullptr);
        EXPECT_FALSE(loggedMissing());
    }
    EXPECT_GE(count, 36) << "the play scene, its interface layers, the rooms, openings and scroll layers";
}

TEST_F(SceneFilesTest, EveryLayerClassBuildsWithEveryNode) {
    GameScene* game = play();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(loggedMissing());
    const std::pair<const char*, std::function<engine::Node*()>> builders[] = {
        {"KarsunNight1_4", [] { return KarsunNight1_4::create(); }},
        {"HotelNight5_8", [] { return HotelNight5_8::create(); }},
        {"HotelDaytime9_12", [] { return HotelDaytime9_12::create(); }},
        {"KarsunDaytime13_16", [] { return KarsunDaytime13_16::create(); }},
        {"Beach17_20", [] { return Beach17_20::create(); }},
        {"KarsunEvening21_24", [] { return KarsunEvening21_24::create(); }},
        {"HotelEvening25_28", [] { return HotelEvening25_28::create(); }},
        {"BeachEvening_29_33", [] { return BeachEvening_29_33::create(); }},
        {"TutorialRoom", [] { return TutorialRoom::create(); }},
        {"Opening1", [] { return Opening1::create(); }},
        {"Opening2", [] { return Opening2::create(); }},
        {"Opening3", [] { return Opening3::create(); }},
        {"Opening4", [] { return Opening4::create(); }},
        {"Opening5", [] { return Opening5::create(); }},
        {"OverThere21", [] { return OverThere21::create(); }},
        {"BlueBoxMeter24", [] { return BlueBoxMeter24::create(); }},
        {"KarsunNight1_4_BackScroll", [] { return KarsunNight1_4_BackScroll::create(); }},
        {"KarsunNight1_4_FrontScroll", [] { return KarsunNight1_4_FrontScroll::create(); }},
        {"HotelNight5_8_BackScroll", [] { return HotelNight5_8_BackScroll::create(); }},
        {"HotelDaytime9_12_BackScroll", [] { return HotelDaytime9_12_BackScroll::create(); }},
        {"KarsunDaytime13_16_BackScroll", [] { return KarsunDaytime13_16_BackScroll::create(); }},
        {"KarsunDaytime13_16_FrontScroll", [] { return KarsunDaytime13_16_FrontScroll::create(); }},
        {"Beach17_20_FrontScroll", [] { return Beach17_20_FrontScroll::create(); }},
        {"KarsunEvening21_24_BackScroll", [] { return KarsunEvening21_24_BackScroll::create(); }},
        {"KarsunEvening21_24_FrontScroll", [] { return KarsunEvening21_24_FrontScroll::create(); }},
        {"HotelEvening25_28_BackScroll", [] { return HotelEvening25_28_BackScroll::create(); }},
        {"BeachEvening29_33_FrontScroll", [] { return BeachEvening29_33_FrontScroll::create(); }},
        {"ItemListLayer", [] { return ItemListLayer::create(); }},
        {"BonusListLayer", [] { return BonusListLayer::create(); }},
        {"HintViewLayer", [] { return HintViewLayer::create(nullptr); }},
        {"MenuLayer", [] { return MenuLayer::create(); }},
        {"MemoLayer", [] { return MemoLayer::create(); }},
        {"HowToMoveRoom", [] { return HowToMoveRoom::create(); }},
        {"ItemViewLayer", [] { return ItemViewLayer::createWithItemType(1001); }},
        {"FrameLayer", [] { return FrameLayer::createWithText(FrameLayer::YES_NO, "text", FrameLayer::fileName::HINT); }},
    };
    for (const auto& [name, build] : builders) {
        SCOPED_TRACE(name);
        engine::Log::clear();
        EXPECT_NE(build(), nullptr);
        EXPECT_FALSE(loggedMissing());
    }
}

TEST_F(SceneFilesTest, AMissingSceneFileFailsTheLayerWithALineNamingIt) {
    GameScene* game = play();
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({});
    engine::Log::clear();
    EXPECT_EQ(OverThere21::create(), nullptr);
    EXPECT_TRUE(engine::Log::contains("OverThere21.csb"));
    game->getCurrentObjectLayer()->showNextLayer(OverThere21::create());
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "a null layer is never pushed";
}

}  // namespace
}  // namespace playtest
