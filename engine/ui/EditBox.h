/*
 * Declares a text field that holds its text, look and keyboard settings as plain state and reports
 * editing to one delegate. Touch handling leads to the same opening call that a host can make
 * directly, and the simulate methods then act only while editing is on. The length limit is
 * enforced wherever text is set or typed, while the fonts, colours and input settings are only
 * stored here for others to read.
 */
#pragma once
// A text field without a real keyboard: the host (or a test) supplies the text. setText sets it
// quietly; the simulate* methods stand for the keyboard and report to the delegate:
//   openKeyboard()              -> editBoxEditingDidBegin
//   simulateTextChange(text)    -> editBoxTextChanged (text cut to the maximum length)
//   simulateEditingEnd(action)  -> editBoxEditingDidEndWithAction
//   simulateReturn()            -> editBoxEditingDidEndWithAction(RETURN), then editBoxReturn
// A tap that ends on the box opens the keyboard.

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class EditBox : public Widget {
public:
    // The mode does not filter text: a NUMERIC box still accepts letters from setText and
    // simulateTextChange.
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS, LOWERCASE_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // The background is nine-sliced to the size.
    static EditBox* create(const Size& size, const std::string& backgroundFile,
                           TextureResType type = TextureResType::LOCAL);

    // Called once by create. The content size is the size given here, not the picture's, whose own
    // measure is dropped after loading.
    virtual bool initWithSizeAndBackgroundFile(const Size& size, const std::string& backgroundFile,
                                               TextureResType type);
    // Reports the current text, so a tree dump shows what the field holds; the placeholder is not
    // reported.
    Description describe() const override;

    const std::string& getBackgroundFile() const { return _backgroundFile; }
    Texture2D* getBackgroundTexture() const { return _background.get(); }
    // Only stored and copied to clones; changing the insets neither reloads the background nor
    // resizes the box.
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }

    // Cut to the maximum length (in characters); the delegate is not told.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    // Kept apart from the text: it is not cut to the maximum length, and getText stays empty while
    // only a placeholder is set.
    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName) { _fontName = fontName; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float fontSize) { _fontSize = fontSize; }
    float getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = Color4B(color); }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    float getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { _placeholderFontColor = Color4B(color); }
    void setPlaceholderFontColor(const Color4B& color) { _placeholderFontColor = color; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }
    // Characters (UTF-8 code points); 0 or less: no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // The box does not own the delegate, so whoever sets it must pass null here before the
    // delegate is destroyed. Null is allowed and means that nothing is reported.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // True from openKeyboard until simulateEditingEnd or simulateReturn; opening again in between
    // does nothing and sends no second begin.
    bool isEditing() const { return _editing; }
    void openKeyboard();
    void simulateTextChange(const std::string& text);
    void simulateEditingEnd(EditBoxDelegate::EditBoxEndAction action = EditBoxDelegate::EditBoxEndAction::UNKNOWN);
    void simulateReturn();

protected:
    EditBox() = default;
    // Opens the keyboard only when the box was being touched, it and its ancestors are visible,
    // and the finger lifts inside it. Dragging off the box before lifting opens nothing.
    void onTouchEnded(Touch* touch, Event* event) override;
    // The new box takes this one's content size and no background file; copySpecialProperties
    // supplies the background afterwards.
    Widget* createCloneInstance() const override;
    // Does nothing when the model is not an EditBox. The texture is shared with the model, not
    // loaded again.
    void copySpecialProperties(const Widget* model) override;
    // Returns the text cut to the maximum length without changing the box; callers store the
    // result.
    std::string limited(const std::string& text) const;

    std::string _backgroundFile;
    RefPtr<Texture2D> _background;
    Rect _capInsets;
    // Stays within the maximum length, in UTF-8 code points, because every write goes through
    // limited or copies a model's text along with its limit.
    std::string _text;
    std::string _placeHolder;
    std::string _fontName;
    float _fontSize = 20.0f;
    Color4B _fontColor = Color4B::WHITE;
    std::string _placeholderFontName;
    float _placeholderFontSize = 20.0f;
    Color4B _placeholderFontColor = Color4B(128, 128, 128, 255);
    // Zero, the default, means no limit, and so does a negative value.
    int _maxLength = 0;
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
    // Changed only by openKeyboard and simulateEditingEnd, in both cases before the delegate is
    // called.
    bool _editing = false;
};

}  // namespace engine::ui
