#pragma once
// The hint view, added to the main layer at z-order 120. So far only what the play scene needs; the player interface fills it in.

#include "data/Hint.h"
#include "engine/base/RefPtr.h"
#include "framework/BaseLayer.h"

class HintViewLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "HintViewLayer.csb";

    static HintViewLayer* create(Hint* hint);
    bool init() override;

    // The hint shown; held while the view is open.
    engine::RefPtr<Hint> hint;

protected:
    HintViewLayer() = default;
};
