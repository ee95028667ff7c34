/*
 * Holds the rules that depend on a scene node's type: its name in files, whether it counts as a
 * widget, and the defaults it starts with. One table serves both directions of the name lookup, so
 * the two cannot disagree.
 */
#include "engine/io/SceneFileNode.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// The array size must match the number of rows. A spare row would have a null name, which the
// comparison in typeFromName cannot take.
constexpr std::array<std::pair<SceneFileNode::Type, const char*>, 10> kTypeNames{{
    {SceneFileNode::Type::Node, "Node"},
    {SceneFileNode::Type::Layer, "Layer"},
    {SceneFileNode::Type::Widget, "Widget"},
    {SceneFileNode::Type::ImageView, "ImageView"},
    {SceneFileNode::Type::Button, "Button"},
    {SceneFileNode::Type::Text, "Text"},
    {SceneFileNode::Type::Sprite, "Sprite"},
    {SceneFileNode::Type::ParticleSystemQuad, "ParticleSystemQuad"},
    {SceneFileNode::Type::ScrollView, "ScrollView"},
    {SceneFileNode::Type::ListView, "ListView"},
}};
}  // namespace

const char* SceneFileNode::typeName(Type type) {
    for (const auto& [t, name] : kTypeNames) {
        if (t == type) return name;
    }
    // Reached only for a type without a row in the table.
    return "Node";
}

// The match is exact, including case: "Button" is found, "button" gives nothing.
std::optional<SceneFileNode::Type> SceneFileNode::typeFromName(std::string_view name) {
    for (const auto& [t, n] : kTypeNames) {
        if (name == n) return t;
    }
    return std::nullopt;
}

bool SceneFileNode::isWidgetType(Type type) {
    switch (type) {
        case Type::Widget:
        case Type::ImageView:
        case Type::Button:
        case Type::Text:
        case Type::ScrollView:
        case Type::ListView: return true;
        // Layer, Sprite, ParticleSystemQuad and Node end here. Layer still cascades, through its
        // own test in withDefaults.
        default: return false;
    }
}

// Sets only what varies by type; the other fields keep the initial values from the struct.
SceneFileNode SceneFileNode::withDefaults(Type type) {
    SceneFileNode node;
    node.type = type;
    switch (type) {
        case Type::ImageView:
        case Type::Button:
        case Type::Text:
        case Type::Sprite:
        // Types that show a picture, text or particles are anchored at their middle, while
        // containers and plain nodes are anchored at the bottom left.
        case Type::ParticleSystemQuad: node.anchor = Vec2::ANCHOR_MIDDLE; break;
        default: node.anchor = Vec2::ANCHOR_BOTTOM_LEFT; break;
    }
    // Of all types, only a button starts with touch enabled, although other widget types exist.
    node.touchEnabled = type == Type::Button;
    // Widgets and layers pass their opacity and colour down, so fading a panel fades its contents.
    bool cascades = isWidgetType(type) || type == Type::Layer;
    node.cascadeOpacity = cascades;
    node.cascadeColor = cascades;
    return node;
}

}  // namespace engine
