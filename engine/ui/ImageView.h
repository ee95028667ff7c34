#pragma once
// A picture widget. It remembers the file it shows (getRenderFile(), what a caller removes from
// the texture cache) and holds the texture itself, so removal from the cache never breaks it.
// Its content size is the picture's, unless nine-slicing is on: then it keeps its own size.

#include <string>

#include "engine/base/Rect.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);

    bool init() override;
    virtual bool init(const std::string& file, TextureResType type);
    Description describe() const override;

    // A missing file is allowed: the name is kept, the size is 0 x 0 (or the nine-slice size).
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return _file; }
    TextureResType getRenderFileType() const { return _fileType; }
    Texture2D* getTexture() const { return _texture.get(); }
    // The picture's own size (0 x 0 when missing).
    const Size& getTextureSize() const { return _textureSize; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    // The picture's stretched middle, in its pixels from its top-left corner: (left, top, width - left -
    // right, height - top - bottom).
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }

protected:
    ImageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

    std::string _file;
    TextureResType _fileType = TextureResType::LOCAL;
    RefPtr<Texture2D> _texture;
    Size _textureSize;
    bool _scale9 = false;
    Rect _capInsets;
};

}  // namespace engine::ui
