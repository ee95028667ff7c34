#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"

namespace engine::ui {

ImageView* ImageView::create() { return engine::finishCreate(new ImageView()); }

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    return engine::finishCreate(new ImageView(), file, type);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    return true;
}

bool ImageView::init(const std::string& file, TextureResType type) {
    if (!init()) return false;
    loadTexture(file, type);
    return true;
}

Node::Description ImageView::describe() const { return {"ImageView", _file}; }

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    _file = file;
    _fileType = type;
    _texture = loadPicture(file, type, _textureSize);
    if (!_scale9) setContentSize(_textureSize);
}

void ImageView::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    // Back to the picture's size when slicing is turned off; slicing keeps the current size.
    if (!enabled) setContentSize(_textureSize);
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    if (const auto* view = dynamic_cast<const ImageView*>(model)) {
        // The same texture, not a reload: the cache may have dropped it since.
        _file = view->_file;
        _fileType = view->_fileType;
        _texture = view->_texture;
        _textureSize = view->_textureSize;
        _scale9 = view->_scale9;
        setCapInsets(view->_capInsets);
    }
}

}  // namespace engine::ui
