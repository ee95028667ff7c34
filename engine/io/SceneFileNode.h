#pragma once
// The description of one node of a scene file, as SceneFileReader hands it out: every field
// holds its value from the file or its default for the node's type, children in file order.
// Nodes are built from this elsewhere; the schema is in SceneFileFormat.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

struct SceneFileNode {
    enum class Type { Node, Layer, Widget, ImageView, Button, Text, Sprite, ParticleSystemQuad, ScrollView, ListView };
    enum class Direction { None, Vertical, Horizontal, Both };

    struct NineSlice {
        bool enabled = false;
        // Cap insets in pixels from each edge of the picture.
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // A button's title or a text's string, with its font.
    struct TextStyle {
        std::string text;
        std::string font;  // "" for the default font
        float size = 20.0f;
        Color3B color = Color3B::WHITE;
    };

    Type type = Type::Node;
    std::string name;
    int tag = -1;  // -1: no tag
    Vec2 position;
    Vec2 anchor;
    // Unset: the node keeps its own size (a picture's, a text's measured one).
    std::optional<Size> size;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;  // degrees, clockwise
    bool visible = true;
    int opacity = 255;
    Color3B color = Color3B::WHITE;
    int z = 0;
    bool touchEnabled = false;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

    // Picture (image view, button, sprite) or particle list (particle system).
    std::string file;
    std::string pressedFile;
    std::string disabledFile;
    // The picture names are sprite-frame names (SpriteFrameCache) rather than files.
    bool pictureFromFrames = false;
    NineSlice nineSlice;
    TextStyle title;  // buttons
    TextStyle text;   // texts

    // Scroll views and list views. innerSize defaults to size.
    std::optional<Size> innerSize;
    Direction direction = Direction::Vertical;
    bool bounce = false;
    bool clipping = true;

    std::vector<SceneFileNode> children;

    // A node of the type with that type's defaults (anchor, touch, cascading).
    static SceneFileNode withDefaults(Type type);
    // The names used in files ("ImageView", ...).
    static const char* typeName(Type type);
    static std::optional<Type> typeFromName(std::string_view name);
    // Widgets take touches through their own listener.
    static bool isWidgetType(Type type);
    bool isWidget() const { return isWidgetType(type); }
};

}  // namespace engine
