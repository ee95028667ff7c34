#pragma once
// The main layer of the bonus map scene. So far only what SceneManager needs to build it.

#include "framework/Scene.h"

class BonusScene : public Vesk::Scene {
public:
    static BonusScene* create();
    bool init() override;

protected:
    BonusScene() = default;
};
