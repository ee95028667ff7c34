/*
 * Keeps a widget's content size in step with a Label that stores and measures the text. Setters
 * that can change the measurement pass the value to the label and then call updateSize(). The
 * label is created in init(), which must succeed before the other methods are used.
 */
#include "engine/ui/Text.h"

#include "engine/base/Create.h"

namespace engine::ui {

Text* Text::create() { return engine::finishCreate(new Text()); }

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize) {
    return engine::finishCreate(new Text(), string, fontName, fontSize);
}

bool Text::init() {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _renderer = Label::create();
    if (!_renderer) return false;
    updateSize();
    return true;
}

// The plain init() makes the label first. The values then go straight to it, so the widget's size
// is updated once at the end, not after each value.
bool Text::init(const std::string& string, const std::string& fontName, float fontSize) {
    if (!init()) return false;
    _renderer->setFontFile(fontName);
    _renderer->setFontSize(fontSize);
    _renderer->setString(string);
    updateSize();
    return true;
}

Node::Description Text::describe() const { return {"Text", _renderer->getString()}; }

void Text::updateSize() { setContentSize(_renderer->getContentSize()); }

void Text::setString(const std::string& text) {
    _renderer->setString(text);
    updateSize();
}

void Text::setFontName(const std::string& fontName) {
    _renderer->setFontFile(fontName);
    updateSize();
}

void Text::setFontSize(float size) {
    _renderer->setFontSize(size);
    updateSize();
}

// A side of 0 is left to the text: (200, 0) wraps at 200 and lets the height follow the lines.
void Text::setTextAreaSize(const Size& size) {
    _renderer->setDimensions(size.width, size.height);
    updateSize();
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    if (const auto* text = dynamic_cast<const Text*>(model)) {
        const Label* from = text->_renderer.get();
        _renderer->setFontFile(from->getFontFile());
        _renderer->setFontSize(from->getFontSize());
        _renderer->setDimensions(from->getDimensions().width, from->getDimensions().height);
        _renderer->setString(from->getString());
        _renderer->setTextColor(from->getTextColor());
        _renderer->setAlignment(from->getHorizontalAlignment(), from->getVerticalAlignment());
        // The shadow's colour, offset and blur are copied when it is on; when it is off, those
        // settings are not carried over.
        if (from->isShadowEnabled()) {
            _renderer->enableShadow(from->getShadowColor(), from->getShadowOffset(), from->getShadowBlurRadius());
        } else {
            _renderer->disableShadow();
        }
        // Font, area and string are all in place by now, so one update gives the copy its final
        // size.
        updateSize();
    }
}

}  // namespace engine::ui
