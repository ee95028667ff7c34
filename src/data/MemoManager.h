#pragma once
// The memo pad's two flags and its opening. The pad itself belongs to the play scene; it is
// found or made there through DataHooks::openMemoPad.

#include "engine/base/Ref.h"

class MemoManager : public engine::Ref {
public:
    static constexpr const char* MEMO = "Memo";

    static MemoManager* getInstance();
    static void destroyInstance();

    // Stores the memo unlock mark, then opens the pad while the memo is enabled.
    void show();

    // While false show() opens nothing. Cleared by the pad as it opens and by full-screen layers.
    bool memoEnabled = false;
    // True while the pad is shown.
    bool memoOpen = false;

protected:
    static MemoManager* create();
    bool init();

private:
    MemoManager() = default;
};
