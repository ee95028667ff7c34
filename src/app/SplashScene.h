#pragma once
// The main layer of the splash scene. So far only what SceneManager needs to build it.

#include "framework/Scene.h"

class SplashScene : public Vesk::Scene {
public:
    static SplashScene* create();
    bool init() override;

protected:
    SplashScene() = default;
};
