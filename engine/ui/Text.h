/*
 * Presents a Label as a widget, with the label holding the text, font, colours, alignment and
 * shadow. Getters read straight from it, so no second copy can fall out of step. Setters defined
 * inline forward to the label and leave the widget's size alone, while those that affect
 * measurement also update the size.
 */
#pragma once
// A text widget. Its content size is the text measured by TextMetrics (wrapped at the text area's
// width); each non-zero side of the text area fixes that side of the content size.

#include <string>

#include "engine/base/Color4B.h"
#include "engine/core/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Almost every method dereferences _renderer, which is null until init() has run, so obtain
// instances through create().
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    bool init() override;
    virtual bool init(const std::string& text, const std::string& fontName, float fontSize);
    Description describe() const override;

    void setString(const std::string& text);
    const std::string& getString() const { return _renderer->getString(); }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _renderer->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return _renderer->getFontSize(); }
    // Colour does not affect the measured size, so no size update follows.
    void setTextColor(const Color4B& color) { _renderer->setTextColor(color); }
    const Color4B& getTextColor() const { return _renderer->getTextColor(); }
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _renderer->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { _renderer->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(TextVAlignment alignment) { _renderer->setVerticalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return _renderer->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return _renderer->getVerticalAlignment(); }

    // Each call passes all three values: calling it without arguments puts back black, (2, -2) and
    // no blur, whatever was set before.
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0) {
        _renderer->enableShadow(color, offset, blurRadius);
    }
    void disableShadow() { _renderer->disableShadow(); }
    bool isShadowEnabled() const { return _renderer->isShadowEnabled(); }
    const Color4B& getShadowColor() const { return _renderer->getShadowColor(); }
    const Size& getShadowOffset() const { return _renderer->getShadowOffset(); }
    int getShadowBlurRadius() const { return _renderer->getShadowBlurRadius(); }

    // The label that holds the text (not a child).
    Label* getVirtualRenderer() const { return _renderer.get(); }

protected:
    Text() = default;
    // Call this after any change to the label that can alter its measured size; otherwise the
    // widget keeps its old size, and its hit area with it.
    void updateSize();
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

    // The label has no parent to hold it, so this reference keeps it alive as long as the widget.
    RefPtr<Label> _renderer;
};

}  // namespace engine::ui
