#pragma once
// Fixed dialog messages. The dialog tells its message pictures apart by these texts, so each
// must stay distinct; HINT_MENU is empty on purpose.

struct MessageConstants {
    struct FrameLayer {
        static constexpr const char* HINT_MOVIE = "動画を見てヒントを表示しますか？";
        static constexpr const char* NOT_HINT_MOVIE = "動画の取得に失敗しました。";
        static constexpr const char* NEW_GAME = "最初から始めますか？";
        static constexpr const char* ITEM_MAX = "アイテムがいっぱいです。";
        static constexpr const char* GINGER = "ジンジャーブレッドを見つけた！";
        static constexpr const char* EN_GINGER = "You found a gingerbread!";
        static constexpr const char* HINT_MENU = "";
    };
};
