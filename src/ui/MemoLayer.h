#pragma once
// The memo pad: a sheet that slides in from the right over the play scene, with a typed note and
// free-hand drawing in a black pen. Its tool bar closes it, picks the pen again, makes the sheet
// opaque or see-through, undoes the last stroke, clears everything and starts typing. The pad is
// the main layer's child "MemoLayer" at z-order 200 and is only hidden when closed, so its
// contents last as long as the play scene; nothing of it is saved.

#include <string>

#include "engine/base/Color4F.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/BaseLayer.h"

class MemoLayer : public BaseLayer, public engine::ui::EditBoxDelegate {
public:
    ~MemoLayer() override;
    static constexpr const char* LAYER_NAME = "MemoLayer.csb";
    static constexpr const char* NAME = "MemoLayer";
    // The edit box's tag on the canvas; strokes carry their number (0 up).
    static constexpr int EDIT_BOX_TAG = -2;
    static constexpr int STROKE_Z = 20;
    static constexpr int MAX_PIECES = 10000;

    static MemoLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Slides the pad in; when it is already shown only the memo is marked open.
    void show();
    // Slides the pad out and hides it.
    void close();
    // Undo: removes the pieces of the last stroke.
    void remove();
    // Empties the note and every stroke.
    void removeAll();
    void createEditBox();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Every touch while the pad shows, wherever it begins.
    bool claimsTouchAt(const engine::Vec2& point) const override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled touch ends its stroke without leaving a dot.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* editBox, EditBoxEndAction action) override;
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* editBox) override;

    engine::Node* root = nullptr;
    engine::Node* toolBar = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::ui::Button* penBtn = nullptr;
    engine::ui::Button* sheetBtn = nullptr;
    engine::ui::Button* clearBtn = nullptr;
    engine::ui::Button* undoBtn = nullptr;
    engine::Node* canvas = nullptr;
    engine::ui::Button* typeBtn = nullptr;
    engine::ui::Text* memoText = nullptr;
    engine::Node* typingCover = nullptr;
    engine::Node* penMarker = nullptr;
    engine::ui::EditBox* editBox = nullptr;
    engine::Color4F penColor{0.0f, 0.0f, 0.0f, 1.0f};
    float penWidth = 3.0f;
    bool typing = false;
    engine::Vec2 touchStart;
    engine::Vec2 lastPoint;
    float drawn = 0.0f;
    int strokeNumber = 0;

protected:
    MemoLayer() = default;

    bool lookUpNodes();
    // The pieces of one stroke, removed from the canvas.
    void removeStroke(int tag);
    void endStroke();

    // True from the start of a slide-in until it ends, while the pad holds the global tap block.
    bool sliding = false;
};
