#pragma once
// A texture known by its file and its pixel size. No pixels are decoded: the size comes from the
// PNG or JPEG header, and a picture whose header cannot be read is a texture of 0 x 0.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Reads the header of the picture at an absolute path. Null when the file cannot be read;
    // a file with a bad header still gives a texture (0 x 0, with a log line). Autoreleased.
    static Texture2D* create(const std::string& path);

    // The full path the texture was loaded from; the texture cache knows it by this key.
    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSize() const {
        return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
    }

private:
    Texture2D() = default;
    bool init(const std::string& path);

    std::string _path;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
};

}  // namespace engine
