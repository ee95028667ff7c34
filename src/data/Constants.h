/*
 * Gathers the strings by which other code refers to resources, grouped in nested structs that are
 * used through their scope, as in Constants::MenuLayer::CLOSE. In the scene and layer groups NAME
 * is a .csb file, and the other constants are plain names without an extension. Fixed strings are
 * compile-time constants, while the folder list and the two numbered names need std::string work
 * at run time and are therefore defined in the source file.
 */
#pragma once
// Names of resource folders, scene files and their nodes, pictures and particle definitions.

#include <string>
#include <vector>

struct Constants {
    // LIST is only declared here and gets its value at start-up, so unlike the character constants
    // it cannot be used in a constant expression.
    struct SearchPath {
        // The packed resource folders, in the order they are added to the engine's search paths.
        static const std::vector<std::string> LIST;
    };

    struct TitleScene {
        // The compiler cannot check these strings against the resources, so renaming a file or
        // node means changing the literal here as well.
        static constexpr const char* NAME = "TitleScene.csb";
        static constexpr const char* NEW_GAME = "new";
        static constexpr const char* LOAD_GAME = "load";
        static constexpr const char* TITLE = "title";
        static constexpr const char* CREDIT = "credit";
        static constexpr const char* TITLE_NAME = "name";
        static constexpr const char* TITLE_CHANGE = "titleChange";
        static constexpr const char* FADE = "fade";
        static constexpr const char* CHALLENGE = "challenge";
    };

    struct GameScene {
        static constexpr const char* NAME = "GameScene.csb";
        static constexpr const char* BACK = "back";
        static constexpr const char* LEFT = "left";
        static constexpr const char* RIGHT = "right";
        static constexpr const char* FOOTER = "footer";
        static constexpr const char* HEADER = "header";
        static constexpr const char* LAYER = "layer";
    };

    struct ClearScene {
        static constexpr const char* NAME = "ClearScene.csb";
        static constexpr const char* TITLE = "title";
        static constexpr const char* REVIEW = "review";
        // The value is not formed like its neighbours; search the resources for "clear_back", not
        // "background".
        static constexpr const char* BACKGROUND = "clear_back";
        static constexpr const char* SENTENCE = "sentence";
        static constexpr const char* LABEL = "label";
    };

    struct CreditScene {
        static constexpr const char* NAME = "CreditScene.csb";
        static constexpr const char* SENTENCE = "sentence";
    };

    struct SplashScene {
        static constexpr const char* NAME = "SplashScene.csb";
    };

    struct FrameLayer {
        static constexpr const char* NAME = "FrameLayer.csb";
        static constexpr const char* FRAME = "frame";
        static constexpr const char* TEXT = "text";
        static constexpr const char* IMAGE = "image";
    };

    // Some strings recur in other groups, such as "close" in HintViewLayer, ItemViewLayer and
    // SettingLayer. Each group has its own constant, so changing one leaves the others alone.
    struct MenuLayer {
        static constexpr const char* NAME = "MenuLayer.csb";
        static constexpr const char* CLOSE = "close";
        static constexpr const char* BACK = "back";
        static constexpr const char* HINT = "hint";
        // The spelling is part of the value; changing it here alone would break the match with the
        // resource.
        static constexpr const char* ABOUT_AS = "aboutAs";
        static constexpr const char* OTHER_APP = "otherApp";
        static constexpr const char* SHARE = "share";
        static constexpr const char* REVIEW = "review";
        static constexpr const char* RETRY = "retry";
        static constexpr const char* HELP = "help";
        static constexpr const char* SETTING = "setting";
        static constexpr const char* MEMO = "memo";
    };

    struct ItemListLayer {
        static constexpr const char* NAME = "ItemListLayer.csb";
        static constexpr const char* ITEMLIST = "itemList";
        static constexpr const char* MENU = "menu";
        static constexpr const char* IMAGE = "itemImage";
        // Slot n (from 1) inside "itemList": "item1" ... "item14".
        static std::string ITEM(int n);
    };

    struct HintViewLayer {
        static constexpr const char* NAME = "HintViewLayer.csb";
        static constexpr const char* TEXT = "hintText";
        static constexpr const char* TEXTURE = "hintTexture";
        static constexpr const char* CLOSE = "close";
    };

    struct ItemViewLayer {
        static constexpr const char* NAME = "ItemViewLayer.csb";
        static constexpr const char* LAYER = "itemViewLayer";
        static constexpr const char* CLOSE = "close";
    };

    struct TutorialLayer {
        static constexpr const char* NAME = "TutorialLayer.csb";
        static constexpr const char* SWIPE = "swipe";
        static constexpr const char* HINT = "hint";
        static constexpr const char* MEMO = "memo";
    };

    struct BonusListLayer {
        static constexpr const char* NAME = "BonusListLayer.csb";
        static constexpr const char* LAYER = "layer";
        static constexpr const char* LABEL = "label";
        // The picture of the number n: "number_<n>.png".
        static std::string NUMBER(int n);
    };

    struct SettingLayer {
        static constexpr const char* NAME = "SettingLayer.csb";
        static constexpr const char* CLOSE = "close";
        static constexpr const char* SE = "se";
        static constexpr const char* BGM = "bgm";
    };

    // Bare file names with no folder, so a picture can move from one search-path folder to another
    // without a change here.
    struct ImageFileName {
        static constexpr const char* AGAIN = "icon_restart.png";
        static constexpr const char* CLEAR = "clear.png";
        static constexpr const char* GAUGE = "powerGauge.png";
    };

    struct Particle {
        static constexpr const char* STAR = "star.plist";
    };
};
