#pragma once
// A button: normal, pressed and disabled pictures (file names kept, textures held), a title label
// (text, font, size, colour, shadow), nine-slicing and a zoom-on-press flag. Touch is on by
// default. Its content size is the normal picture's unless nine-slicing is on.

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/core/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

    bool init() override;
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type);
    Description describe() const override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return _normal.file; }
    const std::string& getPressedFile() const { return _pressed.file; }
    const std::string& getDisabledFile() const { return _disabled.file; }
    Texture2D* getNormalTexture() const { return _normal.texture.get(); }
    Texture2D* getPressedTexture() const { return _pressed.texture.get(); }
    Texture2D* getDisabledTexture() const { return _disabled.texture.get(); }
    const Size& getNormalTextureSize() const { return _normal.size; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }

    void setTitleText(const std::string& text) { _title->setString(text); }
    const std::string& getTitleText() const { return _title->getString(); }
    void setTitleFontName(const std::string& fontName) { _title->setFontFile(fontName); }
    const std::string& getTitleFontName() const { return _title->getFontFile(); }
    void setTitleFontSize(float size) { _title->setFontSize(size); }
    float getTitleFontSize() const { return _title->getFontSize(); }
    void setTitleColor(const Color3B& color) { _title->setTextColor(Color4B(color, _title->getTextColor().a)); }
    Color3B getTitleColor() const;
    // The title's label (not a child): its shadow and measured size are read and set there.
    Label* getTitleRenderer() const { return _title.get(); }

    // Stored for a renderer: whether the button zooms while pressed, and by how much.
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

protected:
    Button() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

    struct Picture {
        std::string file;
        TextureResType type = TextureResType::LOCAL;
        RefPtr<Texture2D> texture;
        Size size;
    };
    void load(Picture& picture, const std::string& file, TextureResType type);

    Picture _normal;
    Picture _pressed;
    Picture _disabled;
    bool _scale9 = false;
    Rect _capInsets;
    RefPtr<Label> _title;
    bool _pressedActionEnabled = false;
    float _zoomScale = 0.1f;
};

}  // namespace engine::ui
