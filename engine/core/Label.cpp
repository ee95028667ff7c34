/*
 * Keeps the content size in step with the text: the setters for text, font, font size and
 * dimensions store their value and then call updateContentSize, which measures again. A new
 * property that affects measuring must do the same. Shadow and alignment do not enter the
 * measurement and are only stored.
 */
#include "engine/core/Label.h"

#include "engine/base/Create.h"
#include "engine/core/TextMetrics.h"

namespace engine {

Label* Label::create() { return engine::finishCreate(new Label()); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return engine::finishCreate(new Label(), &Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init() {
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!init()) return false;
    // The fields are assigned directly rather than through the setters, so the text is measured
    // once, after its inputs are set.
    _text = text;
    _fontFile = fontFile;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateContentSize();
    return true;
}

Node::Description Label::describe() const { return {"Label", _text}; }

void Label::setString(const std::string& text) {
    _text = text;
    updateContentSize();
}

void Label::setFontFile(const std::string& fontFile) {
    _fontFile = fontFile;
    updateContentSize();
}

void Label::setFontSize(float fontSize) {
    _fontSize = fontSize;
    updateContentSize();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    updateContentSize();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
}

// Only the width is passed on, for wrapping; the box height does not limit the measured size.
Size Label::getTextSize() const { return TextMetrics::measure(_text, _fontFile, _fontSize, _dimensions.width); }

size_t Label::getStringNumLines() const { return TextMetrics::countLines(_text, _fontSize, _dimensions.width); }

// Each side is chosen alone: dimensions 200 x 0 and text measured at 180 x 48 give a content size
// of 200 x 48.
void Label::updateContentSize() {
    Size text = getTextSize();
    setContentSize(Size(_dimensions.width > 0.0f ? _dimensions.width : text.width,
                        _dimensions.height > 0.0f ? _dimensions.height : text.height));
}

}  // namespace engine
