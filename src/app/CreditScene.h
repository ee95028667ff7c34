#pragma once
// The main layer of the credit scene. So far only what SceneManager needs to build it.

#include "framework/Scene.h"

class CreditScene : public Vesk::Scene {
public:
    static CreditScene* create();
    bool init() override;

protected:
    CreditScene() = default;
};
