#include "minigames/YadokariWalk.h"

bool YadokariWalk::ClearFlg = false;

YadokariWalk* YadokariWalk::create() {
    auto* layer = new YadokariWalk();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool YadokariWalk::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }

bool YadokariWalk::onContactBegin(engine::PhysicsContact&) { return true; }

void YadokariWalk::onContactSeparate(engine::PhysicsContact&) {}
