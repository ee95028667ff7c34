/*
 * Gives every touch handler an empty body, with and without a touch id, so a main layer overrides
 * just the touches it needs.
 */
#include "framework/Scene.h"

namespace Vesk {

void Scene::touch(const engine::Vec2&) {}
void Scene::touchMoved(const engine::Vec2&) {}
void Scene::touchEnded(const engine::Vec2&) {}
void Scene::touchCancelled(const engine::Vec2&) {}
void Scene::touch(const engine::Vec2&, int) {}
void Scene::touchMoved(const engine::Vec2&, int) {}
void Scene::touchEnded(const engine::Vec2&, int) {}
void Scene::touchCancelled(const engine::Vec2&, int) {}

}  // namespace Vesk
