#pragma once
// The play scene's full-screen touch layer. Unlike the plain Interface it also hands cancelled
// touches on, so that the top layer can drop a stroke in progress.

#include "framework/Interface.h"

class PlayTouchLayer : public Interface {
public:
    static PlayTouchLayer* create();

    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    PlayTouchLayer() = default;
};
