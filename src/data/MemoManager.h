#pragma once
// The memo pad's two flags and its opening. The pad itself belongs to the play scene; it is
// found or made there through DataHooks::openMemoPad.
//
// A layer that is never put on screen: it only holds state. Its base is the one framework header
// the data layer includes (BaseLayer's own header reaches only the engine); see DEVELOPERS.md.

#include "framework/BaseLayer.h"

class MemoManager : public BaseLayer {
public:
    static constexpr const char* MEMO = "Memo";

    static MemoManager* getInstance();
    static void destroyInstance();

    // Stores the memo unlock mark, then opens the pad while the memo is enabled.
    void show();

    // Every touch that begins is accepted, moves and ends are ignored: the manager is never on
    // screen, so none reaches it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // While false show() opens nothing. Cleared by the pad as it opens and by full-screen layers.
    bool memoEnabled = false;
    // True while the pad is shown.
    bool memoOpen = false;

    using BaseLayer::init;
    bool init() override;

protected:
    static MemoManager* create();

private:
    MemoManager() = default;
};
