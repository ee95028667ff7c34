#pragma once
// Builds engine nodes from scene files: SceneFileReader reads and validates a file once per
// process and SceneFileCache keeps its tree for the builds after, and every description becomes
// the matching node (Node, Layer, ui::Widget, ui::ImageView, ui::Button, ui::Text, Sprite,
// ParticleSystemQuad, ui::ScrollView, ui::ListView) with every field applied and its children
// added in file order at their z. A scroll view's children go into its container, a
// list view's widget children become its items.
//
// Pictures load through the TextureCache: without a size in the file a node takes its picture's;
// a missing picture is allowed (0 x 0, or the file's size) and logged once by the cache. A
// particle list that cannot be read gives an empty particle system under the same name.
//
// findNode looks a node up by a path of names ("front/touch"), one level per name, looking into
// a scroll view's container; a missing node is logged with the file and the path
// ("GameScene.csb: no node \"header/left\"").

#include <string>

#include "engine/core/Node.h"
#include "engine/io/SceneFileNode.h"

namespace engine {

class SceneReader {
public:
    // Null, with the reader's log line, when the file is missing or bad. Autoreleased.
    static Node* createNodeWithFile(const std::string& file);
    // `file` labels log lines. Autoreleased. Null, logged, for a description deeper than
    // Node::MAX_TREE_DEPTH.
    static Node* createNode(const SceneFileNode& description, const std::string& file);

    // "" finds the root itself. `file` names the scene file in the log line.
    static Node* findNode(Node* root, const std::string& path, const std::string& file);
    // As above, also logging a node of another type ("GameScene.csb: \"front/ok\" is a Sprite").
    template <typename T>
    static T* findNode(Node* root, const std::string& path, const std::string& file) {
        Node* node = findNode(root, path, file);
        if (!node) return nullptr;
        T* typed = dynamic_cast<T*>(node);
        if (!typed) logWrongType(node, path, file);
        return typed;
    }

private:
    static void logWrongType(const Node* node, const std::string& path, const std::string& file);
};

}  // namespace engine
