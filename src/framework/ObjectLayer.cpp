#include "framework/ObjectLayer.h"

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 0))) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    return true;
}

void ObjectLayer::switchThePoint(Direction) {}
void ObjectLayer::loadLayer() {}
void ObjectLayer::mix() {}
bool ObjectLayer::canMix() { return false; }

void ObjectLayer::close(std::function<void()> callback) {
    if (callback) callback();
}
