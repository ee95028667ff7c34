#include "minigames/DrawObjGame.h"

bool DrawObjGame::ClearFlg = false;

DrawObjGame* DrawObjGame::create() {
    auto* layer = new DrawObjGame();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool DrawObjGame::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }

bool DrawObjGame::onContactBegin(engine::PhysicsContact&) { return true; }

