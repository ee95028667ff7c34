/*
 * Keeps a button's three pictures, its title label and its press settings, and sizes the node from
 * the normal picture. Creation runs the plain init first, since the title made there is used by
 * the accessors and by cloning, and then loads the pictures through one shared helper. Cloning
 * makes an empty button and copies the pictures and title settings into it.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"

namespace engine::ui {

Button* Button::create() { return engine::finishCreate(new Button()); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return engine::finishCreate(new Button(), normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _title = Label::create();
    if (!_title) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    // Must come before the pictures: it sets up the widget base and creates the title, and a
    // failure here leaves nothing loaded.
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

Node::Description Button::describe() const {
    // Falls back to the title text when no normal picture is named.
    return {"Button", _normal.file.empty() ? _title->getString() : _normal.file};
}

void Button::load(Picture& picture, const std::string& file, TextureResType type) {
    picture.file = file;
    picture.type = type;
    picture.texture = loadPicture(file, type, picture.size);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    load(_normal, file, type);
    // A nine-sliced button keeps the size it was given; otherwise a 120x40 picture makes the
    // content 120x40.
    if (!_scale9) setContentSize(_normal.size);
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) { load(_pressed, file, type); }

void Button::loadTextureDisabled(const std::string& file, TextureResType type) { load(_disabled, file, type); }

void Button::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    // Switching off returns to the normal picture's size; switching on leaves the current size
    // alone.
    if (!enabled) setContentSize(_normal.size);
}

Color3B Button::getTitleColor() const {
    const Color4B& c = _title->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    _normal = button->_normal;
    _pressed = button->_pressed;
    _disabled = button->_disabled;
    _scale9 = button->_scale9;
    _capInsets = button->_capInsets;
    _pressedActionEnabled = button->_pressedActionEnabled;
    _zoomScale = button->_zoomScale;
    // Settings are copied one by one into this button's own label, so the two buttons never share
    // a title.
    const Label* from = button->_title.get();
    _title->setFontFile(from->getFontFile());
    _title->setFontSize(from->getFontSize());
    _title->setString(from->getString());
    _title->setTextColor(from->getTextColor());
    if (from->isShadowEnabled()) {
        _title->enableShadow(from->getShadowColor(), from->getShadowOffset(), from->getShadowBlurRadius());
    }
}

}  // namespace engine::ui
