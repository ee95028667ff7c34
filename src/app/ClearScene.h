#pragma once
// The main layer of the clear scene. So far only what SceneManager needs to build it.

#include "framework/Scene.h"

class ClearScene : public Vesk::Scene {
public:
    static ClearScene* create();
    bool init() override;

protected:
    ClearScene() = default;
};
