#pragma once
// The play scene's main layer. So far only the stack of object layers and the bars that the
// framework services reach; the scene itself is still to come.

#include <functional>

#include "engine/base/Vector.h"
#include "framework/Scene.h"

class ObjectLayer;

class GameScene : public Vesk::Scene {
public:
    // The mini-game chosen on the title: 0 the story, 1 TowerOfHanoi, 2 YadokariWalk,
    // 3 DrawObjGame, 4 EffectorGame.
    static int miniGame;

    static GameScene* create();
    bool init() override;

    // A copy of the stack, bottom first.
    engine::Vector<ObjectLayer*> getObjectLayers() const;
    // The top layer; null while the stack is empty.
    ObjectLayer* getCurrentObjectLayer() const;
    // Pushes a layer on top; null is ignored.
    void addObjectLayer(ObjectLayer* layer);
    // Pops the top layer; nothing when only one is left.
    void removeObjectLayer();
    // For timed self-closes: pops only while the given layer is still the top layer, so a close
    // that fires after something else was pushed leaves that other layer alone.
    void removeObjectLayerIfTop(ObjectLayer* layer);

    void hiddenButtons();
    void showButtons();
    // true: the back button takes taps and the touch-block widget does not; false the reverse.
    void setTouchBlockEnabled(bool flag);

protected:
    GameScene() = default;

    engine::Vector<ObjectLayer*> objectLayers;
    engine::Node* header = nullptr;
    engine::Node* footer = nullptr;
};
