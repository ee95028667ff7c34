#pragma once
// The main layer of the title scene. So far only what SceneManager needs to build it.

#include "framework/Scene.h"

class TitleScene : public Vesk::Scene {
public:
    static TitleScene* create();
    bool init() override;

protected:
    TitleScene() = default;
};
