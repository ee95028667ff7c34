#pragma once
// The base of the scroll layers that turn with a chapter room: the back panoramas drawn behind the
// room and the front figures drawn above it. The play scene calls scroll() just before the room
// records its new direction, so the turn is read from the last arrow and the room's direction
// still being left; every move is a 1 s ease in and out, every show or hide comes 0.5 s in.

#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "framework/BaseLayer.h"
#include "framework/ObjectLayer.h"

class ScrollLayer : public BaseLayer {
public:
    static constexpr float TURN_SHIFT = 975.0f;
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float EASE_RATE = 2.0f;
    static constexpr float SWAP_DELAY = 0.5f;
    static constexpr int DIRECTIONS = 4;

    // The turn the room is about to make.
    struct Turn {
        bool left = false;
        ObjectLayer::Direction from = 0;
        ObjectLayer::Direction to = 0;
        // 975 on a left turn (the scenery moves right), -975 on a right one.
        float shift = 0.0f;
    };
    // From the play scene's last arrow and its top layer; a right turn from 0 without a play scene.
    static Turn currentTurn();
    static Turn turnFrom(ObjectLayer::Direction from, bool left);

    virtual void scroll() = 0;
    virtual void load() = 0;

protected:
    ScrollLayer() = default;

    // The transparent layer and its scene file, whose root is kept; false (logged) without it.
    bool initScroll(const std::string& file);
    // A node of the scene file by path; null, logged with the file, when it is missing.
    template <typename T = engine::Node>
    T* part(const std::string& path) const;

    static void moveBy(engine::Node* node, const engine::Vec2& delta);
    static void moveTo(engine::Node* node, const engine::Vec2& target);
    // 0.5 s on, the node shows when `visible()` says so, else it hides.
    static void showAfterSwap(engine::Node* node, std::function<bool()> visible);
    static void showAfterSwap(engine::Node* node, bool visible);
    // A figure brought in: it starts at x and comes to rest at `rest`, then shows as `visible` says.
    static void bringIn(engine::Node* node, float x, const engine::Vec2& rest, std::function<bool()> visible);
    // A figure sent out: it moves by dx and hides 0.5 s on.
    static void sendOut(engine::Node* node, float dx);
    // Two equal strips laid end to end, run every frame: when the right one has reached x <= 0
    // the left one goes to its right end, else when the left one has reached x >= 0 the right one
    // goes to its left end; either way the two swap roles.
    static void wrapStrips(engine::Node*& left, engine::Node*& right);

    engine::Node* root = nullptr;
    std::string layerFile;
};

#include "engine/io/SceneReader.h"

template <typename T>
T* ScrollLayer::part(const std::string& path) const {
    if (!root) return nullptr;
    return engine::SceneReader::findNode<T>(root, path, layerFile);
}
