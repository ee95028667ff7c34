/*
 * Runs the editing session of a text field: a tap or a direct call opens it, the simulate methods
 * change its text or close it, and the delegate hears of each step. The editing flag gates the
 * session, so typing or ending while closed is only logged. State is updated before the delegate
 * is called, so a callback sees the new state. Typed text and text set by code pass through the
 * same length limit.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace engine::ui {

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile, TextureResType type) {
    return engine::finishCreate(new EditBox(), &EditBox::initWithSizeAndBackgroundFile, size, backgroundFile, type);
}

bool EditBox::initWithSizeAndBackgroundFile(const Size& size, const std::string& backgroundFile,
                                            TextureResType type) {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _backgroundFile = backgroundFile;
    Size pictureSize;
    _background = loadPicture(backgroundFile, type, pictureSize);
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

Node::Description EditBox::describe() const { return {"EditBox", _text}; }

std::string EditBox::limited(const std::string& text) const {
    if (_maxLength <= 0) return text;
    // Count code points: a byte that is not a continuation byte starts one.
    int count = 0;
    // With a limit of 2, "héy" is the bytes 68 C3 A9 79: 68 and C3 are counted, A9 is skipped as a
    // continuation, and 79 finds the count at 2, so the first 3 bytes, "hé", are returned. Cutting
    // only at a starting byte never splits a character.
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == _maxLength) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

void EditBox::setText(const std::string& text) { _text = limited(text); }

void EditBox::setFont(const std::string& fontName, float fontSize) {
    _fontName = fontName;
    _fontSize = fontSize;
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    _placeholderFontName = fontName;
    _placeholderFontSize = fontSize;
}

void EditBox::setMaxLength(int maxLength) {
    _maxLength = maxLength;
    // Text already held is cut at once; raising the limit later does not bring the lost characters
    // back.
    _text = limited(_text);
}

void EditBox::openKeyboard() {
    if (_editing) return;
    // Holds a reference for the length of the call, so the box survives a delegate that releases
    // it.
    RefPtr<EditBox> self(this);
    _editing = true;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::simulateTextChange(const std::string& text) {
    if (!_editing) {
        log("EditBox: text typed while the keyboard is closed; ignored");
        return;
    }
    RefPtr<EditBox> self(this);
    _text = limited(text);
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::simulateEditingEnd(EditBoxDelegate::EditBoxEndAction action) {
    if (!_editing) {
        log("EditBox: editing ended while the keyboard is closed; ignored");
        return;
    }
    RefPtr<EditBox> self(this);
    // Cleared before the callback, so the delegate can open the keyboard again from inside it.
    _editing = false;
    if (_delegate) _delegate->editBoxEditingDidEndWithAction(this, action);
}

void EditBox::simulateReturn() {
    if (!_editing) {
        log("EditBox: return pressed while the keyboard is closed; ignored");
        return;
    }
    RefPtr<EditBox> self(this);
    simulateEditingEnd(EditBoxDelegate::EditBoxEndAction::RETURN);
    // The delegate is tested again because the callback just made may have replaced or removed it.
    if (_delegate) _delegate->editBoxReturn(this);
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Taken before the base handler runs, as that handler may change the flag.
    bool wasTouching = _touching;
    RefPtr<EditBox> self(this);
    Widget::onTouchEnded(touch, event);
    if (wasTouching && isAncestorsVisible() && hitTest(touch->getLocation())) openKeyboard();
}

Widget* EditBox::createCloneInstance() const { return EditBox::create(getContentSize(), ""); }

// The delegate and the editing state are not copied: a clone starts closed and reports to nobody
// until given a delegate.
void EditBox::copySpecialProperties(const Widget* model) {
    const auto* box = dynamic_cast<const EditBox*>(model);
    if (!box) return;
    _backgroundFile = box->_backgroundFile;
    _background = box->_background;
    _capInsets = box->_capInsets;
    _text = box->_text;
    _placeHolder = box->_placeHolder;
    _fontName = box->_fontName;
    _fontSize = box->_fontSize;
    _fontColor = box->_fontColor;
    _placeholderFontName = box->_placeholderFontName;
    _placeholderFontSize = box->_placeholderFontSize;
    _placeholderFontColor = box->_placeholderFontColor;
    _maxLength = box->_maxLength;
    _inputMode = box->_inputMode;
    _inputFlag = box->_inputFlag;
    _returnType = box->_returnType;
}

}  // namespace engine::ui
