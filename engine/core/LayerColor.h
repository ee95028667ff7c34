#pragma once
// A layer filled with one colour. The Color4B's alpha is the layer's opacity (so it fades with
// the fade actions); the default size is the window size.

#include "engine/base/Color4B.h"
#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black, window-sized.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    Description describe() const override;

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

protected:
    LayerColor() = default;
};

}  // namespace engine
