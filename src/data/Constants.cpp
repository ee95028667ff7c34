/*
 * Builds the list of resource folders once, while the program's static objects are being set up,
 * and forms numbered names for item slots and number pictures on request. The list joins a fixed
 * head, the numbered view folders and a fixed tail, in that order.
 */
#include "data/Constants.h"

#include "data/Common.h"

namespace {
std::vector<std::string> makeSearchPaths() {
    std::vector<std::string> list = {
        "res",
        "res/TitleScene", "res/TitleScene/Images",
        "res/GameScene", "res/GameScene/SettingLayer",
        "res/ClearScene", "res/ClearScene/Images",
        "res/SplashScene", "res/SplashScene/Images",
        "res/BonusScene", "res/BonusScene/Images",
        "res/GameScene/Images", "res/GameScene/Images/menu_icon/Buttons",
        "res/GameScene/Images/menu_icon/Labels", "res/GameScene/Images/number",
        "res/ObjectLayers", "res/ObjectLayers/Game", "res/ObjectLayers/Game/Images", "res/ObjectLayers/Images",
    };
    // Views 1 to 33 add two entries each, the folder before its pictures: view 7 gives
    // "res/ObjectLayers/View7", then "res/ObjectLayers/View7/Images".
    for (int view = 1; view <= 33; ++view) {
        std::string folder = "res/ObjectLayers/View" + Vesk::Common::to_string(view);
        list.push_back(folder);
        list.push_back(folder + "/Images");
    }
    const char* rest[] = {
        "res/ObjectLayers/Tutorial", "res/ObjectLayers/View/Images", "res/ObjectLayers/TexturePiece",
        "res/ObjectLayers/Images/fusuma",
        "res/TitleScene/Images/Localize", "res/ClearScene/Images/Localize",
        "res/Items", "res/Items/Images", "res/Images", "res/Sound", "res/Particle", "res/CsvData",
    };
    for (const char* folder : rest) list.emplace_back(folder);
    return list;
}
}  // namespace

// Filled during dynamic initialisation, so a static object in another source file must not read it
// while being set up itself.
const std::vector<std::string> Constants::SearchPath::LIST = makeSearchPaths();

// The range of n is not checked here; 0 would simply give "item0".
std::string Constants::ItemListLayer::ITEM(int n) {
    return "item" + Vesk::Common::to_string(n);
}

std::string Constants::BonusListLayer::NUMBER(int n) {
    return "number_" + Vesk::Common::to_string(n) + ".png";
}
