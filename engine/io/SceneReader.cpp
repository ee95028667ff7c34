/*
 * Builds live engine nodes from SceneFileNode descriptions and finds nodes in a built tree by a
 * path of names. Both create functions end in build, which makes the node through createTyped,
 * sets its size and common fields, and then recurses into the children. The casts along the way
 * depend on createTyped having made the class that the description's type names. Depth is checked
 * before build starts, as build itself does not count levels.
 */
#include "engine/io/SceneReader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/core/Sprite.h"
#include "engine/io/SceneFileCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
using Type = SceneFileNode::Type;

// Turns four margins into the stretchable centre. A 100 x 40 picture with left 10, top 5, right 20
// and bottom 5 gives x 10, y 5, width 70, height 30. Margins wider than the picture, or a picture
// of size 0, give 0 and not a negative length.
Rect capInsets(const SceneFileNode::NineSlice& slice, const Size& picture) {
    return Rect(slice.left, slice.top, std::max(0.0f, picture.width - slice.left - slice.right),
                std::max(0.0f, picture.height - slice.top - slice.bottom));
}

ui::ScrollView::Direction direction(SceneFileNode::Direction d) {
    switch (d) {
        case SceneFileNode::Direction::None: return ui::ScrollView::Direction::NONE;
        case SceneFileNode::Direction::Vertical: return ui::ScrollView::Direction::VERTICAL;
        case SceneFileNode::Direction::Horizontal: return ui::ScrollView::Direction::HORIZONTAL;
        case SceneFileNode::Direction::Both: return ui::ScrollView::Direction::BOTH;
    }
    return ui::ScrollView::Direction::VERTICAL;
}

// The node of the description's type with what only that type has; size and common fields follow.
Node* createTyped(const SceneFileNode& d, const std::string& file) {
    const ui::Widget::TextureResType source =
        d.pictureFromFrames ? ui::Widget::TextureResType::PLIST : ui::Widget::TextureResType::LOCAL;
    switch (d.type) {
        case Type::Node: return Node::create();
        case Type::Layer: return Layer::create();
        case Type::Widget: return ui::Widget::create();
        case Type::ImageView: {
            ui::ImageView* view = ui::ImageView::create();
            // A null result travels up to build, which logs it.
            if (!view) return nullptr;
            if (!d.file.empty()) view->loadTexture(d.file, source);
            view->setScale9Enabled(d.nineSlice.enabled);
            // Must follow loadTexture, since the insets are measured against the size of the
            // loaded picture.
            view->setCapInsets(capInsets(d.nineSlice, view->getTextureSize()));
            return view;
        }
        case Type::Button: {
            ui::Button* button = ui::Button::create();
            if (!button) return nullptr;
            if (!d.file.empty()) button->loadTextureNormal(d.file, source);
            if (!d.pressedFile.empty()) button->loadTexturePressed(d.pressedFile, source);
            if (!d.disabledFile.empty()) button->loadTextureDisabled(d.disabledFile, source);
            button->setScale9Enabled(d.nineSlice.enabled);
            // Measured on the normal picture alone; the pressed and disabled ones get no insets of
            // their own.
            button->setCapInsets(capInsets(d.nineSlice, button->getNormalTextureSize()));
            button->setTitleFontName(d.title.font);
            button->setTitleFontSize(d.title.size);
            button->setTitleColor(d.title.color);
            button->setTitleText(d.title.text);
            return button;
        }
        case Type::Text: {
            ui::Text* text = ui::Text::create(d.text.text, d.text.font, d.text.size);
            if (text) text->setTextColor(Color4B(d.text.color));
            return text;
        }
        case Type::Sprite: {
            if (d.file.empty()) return Sprite::create();
            if (!d.pictureFromFrames) return Sprite::create(d.file);
            // A frame the cache lacks (its sheet not loaded) leaves an empty sprite in its place.
            Sprite* sprite = Sprite::createWithSpriteFrameName(d.file);
            if (sprite) return sprite;
            log("%s: sprite \"%s\": no sprite frame \"%s\"; empty sprite", file.c_str(), d.name.c_str(),
                d.file.c_str());
            return Sprite::create();
        }
        case Type::ParticleSystemQuad: {
            ParticleSystemQuad* system = d.file.empty() ? nullptr : ParticleSystemQuad::create(d.file);
            if (!system) {
                // A particle node that names no file gets its empty system without a log line;
                // only a named file that failed is reported.
                if (!d.file.empty())
                    log("%s: particle node \"%s\": \"%s\" unreadable; empty system", file.c_str(), d.name.c_str(),
                        d.file.c_str());
                system = ParticleSystemQuad::createWithTotalParticles(0);
            }
            return system;
        }
        case Type::ScrollView: return ui::ScrollView::create();
        case Type::ListView: return ui::ListView::create();
    }
    // Reached only by a type value that no case names; build then logs the node as not created.
    return nullptr;
}

// List views count as well, because applySize sets them up through the ScrollView interface.
bool isScrollType(Type type) { return type == Type::ScrollView || type == Type::ListView; }

// createTyped made the node of the description's type, so the type says which class it is.
void applySize(Node* node, const SceneFileNode& d) {
    if (isScrollType(d.type)) {
        auto* scroll = static_cast<ui::ScrollView*>(node);
        if (d.size) scroll->setViewSize(*d.size);
        // The first size present wins: the inner size, then the node's size, then the view size
        // the node already has. The reader has filled innerSize from size for files, so the second
        // choice matters for descriptions made in code.
        Size inner = d.innerSize ? *d.innerSize : (d.size ? *d.size : scroll->getViewSize());
        scroll->setInnerContainerSize(inner);
        scroll->setDirection(direction(d.direction));
        scroll->setBounceEnabled(d.bounce);
        scroll->setClippingEnabled(d.clipping);
        return;
    }
    // Without a size the node keeps the one it got when it was created.
    if (!d.size) return;
    if (d.type == Type::Text) {
        // A text's size is its text area.
        static_cast<ui::Text*>(node)->setTextAreaSize(*d.size);
        return;
    }
    node->setContentSize(*d.size);
}

// Null means that this node itself could not be made. A child that fails does not fail its parent.
Node* build(const SceneFileNode& d, const std::string& file) {
    Node* node = createTyped(d, file);
    if (!node) {
        log("%s: node \"%s\" (%s) could not be created", file.c_str(), d.name.c_str(), SceneFileNode::typeName(d.type));
        return nullptr;
    }
    node->setName(d.name);
    node->setTag(d.tag);
    applySize(node, d);
    node->setAnchorPoint(d.anchor);
    node->setPosition(d.position);
    node->setScaleX(d.scaleX);
    node->setScaleY(d.scaleY);
    node->setRotation(d.rotation);
    node->setVisible(d.visible);
    node->setCascadeOpacityEnabled(d.cascadeOpacity);
    node->setCascadeColorEnabled(d.cascadeColor);
    // The cast keeps the low eight bits. The reader admits only 0 to 255; a description made in
    // code has to keep to that range itself, as 256 would become 0.
    node->setOpacity(static_cast<uint8_t>(d.opacity));
    node->setColor(d.color);
    node->setLocalZOrder(d.z);
    // The isWidget test is what makes the cast valid.
    if (d.isWidget()) static_cast<ui::Widget*>(node)->setTouchEnabled(d.touchEnabled);

    // Null for all other types, so it also serves as the test for a list below.
    auto* list = d.type == Type::ListView ? static_cast<ui::ListView*>(node) : nullptr;
    for (const SceneFileNode& childDescription : d.children) {
        Node* child = build(childDescription, file);
        // The failed child is skipped with its whole subtree, and its siblings are still built.
        if (!child) continue;
        // Only widgets can become list items; other children of a list are added as plain
        // children.
        if (list && childDescription.isWidget()) {
            list->pushBackCustomItem(static_cast<ui::Widget*>(child));
        } else {
            node->addChild(child, childDescription.z);
        }
    }
    return node;
}

// Building recurses once per level; a description made in code is held to the reader's limit.
bool deeperThanTheLimit(const SceneFileNode& root) {
    // Walks with its own stack, so that checking a very deep description does not itself recurse.
    // The root counts as level 1, as in the reader: a chain of exactly MAX_TREE_DEPTH nodes
    // passes, one more does not.
    std::vector<std::pair<const SceneFileNode*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [d, level] = stack.back();
        stack.pop_back();
        if (level > Node::MAX_TREE_DEPTH) return true;
        for (const SceneFileNode& child : d->children) stack.emplace_back(&child, level + 1);
    }
    return false;
}
}  // namespace

Node* SceneReader::createNodeWithFile(const std::string& file) {
    // Held in a local until build returns, because build works on references into this tree.
    std::shared_ptr<const SceneFileNode> description = SceneFileCache::getInstance().tree(file);
    if (!description) return nullptr;
    // The reader holds a file to the depth limit already.
    return build(*description, file);
}

Node* SceneReader::createNode(const SceneFileNode& description, const std::string& file) {
    if (deeperThanTheLimit(description)) {
        log("%s: nodes nested deeper than %d levels; not built", file.c_str(), Node::MAX_TREE_DEPTH);
        return nullptr;
    }
    return build(description, file);
}

Node* SceneReader::findNode(Node* root, const std::string& path, const std::string& file) {
    if (!root) {
        log("%s: no node \"%s\" (no root)", file.c_str(), path.c_str());
        return nullptr;
    }
    Node* node = root;
    size_t start = 0;
    // An empty path skips the loop and gives the root. For "front/touch" the first round finds the
    // slash at 5, looks up "front" and goes on from 6; the second finds no slash, looks up "touch"
    // and stops. A trailing slash leaves start equal to the path's size, which is still a valid
    // start for substr and looks up an empty name.
    while (start <= path.size() && !path.empty()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Node* next = node->getChildByName(name);
        if (!next) {
            // Direct children are tried first, so one of them wins over a child of the same name
            // in the container.
            if (auto* scroll = dynamic_cast<ui::ScrollView*>(node)) next = scroll->getInnerContainer()->getChildByName(name);
        }
        if (!next) {
            // Logs the whole path, not the step that failed.
            log("%s: no node \"%s\"", file.c_str(), path.c_str());
            return nullptr;
        }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// Needs a node that is not null; the findNode template calls it only after the lookup has
// succeeded.
void SceneReader::logWrongType(const Node* node, const std::string& path, const std::string& file) {
    log("%s: \"%s\" is a %s", file.c_str(), path.c_str(), node->describe().type.c_str());
}

}  // namespace engine
