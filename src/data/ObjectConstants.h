/*
 * Gives shared node names one spelling as compile-time strings, so the code that names a node and
 * the code that looks it up cannot drift apart. There is no state and nothing to construct.
 * Changing a text here renames the node for every user of the constant.
 */
#pragma once
// Node names that many scene files share.

struct ObjectConstants {
    struct ObjectName {
        static constexpr const char* FRONT = "front";
        static constexpr const char* RIGHT = "right";
        static constexpr const char* BACK = "back";
        static constexpr const char* LEFT = "left";
        // The trailing underscore is part of the text; the other names are single plain words.
        static constexpr const char* TUTORIAL_ = "tutorial_";
        static constexpr const char* LABEL = "label";
        static constexpr const char* BLACK = "black";
        static constexpr const char* CLEAR = "clear";
        static constexpr const char* CLOSE = "close";
        static constexpr const char* OBJ = "obj";
        static constexpr const char* KEY = "key";
        static constexpr const char* OK = "ok";
        static constexpr const char* ANIMAL = "animal";
        static constexpr const char* IMAGE = "image";
        static constexpr const char* TRASH = "trash";
        static constexpr const char* WHITE = "white";
        static constexpr const char* BAR = "bar";
        static constexpr const char* RING = "ring";
        static constexpr const char* ITEM = "item";
        static constexpr const char* LONG = "long";
        static constexpr const char* SHORT = "short";
    };
};
