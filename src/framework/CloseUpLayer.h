#pragma once
// The form every close-up of a room shares: a 640 x 736 object layer built from its scene file,
// whose "front" is its only view; after the subclass has looked up and bound its widgets, the
// layer is drawn from progress, starts its drift and dresses its bars under the class's name.

#include <functional>
#include <string>

#include "framework/ObjectLayer.h"

class CloseUpLayer : public ObjectLayer {
public:
    static constexpr float WIDTH = 640.0f;
    static constexpr float HEIGHT = 736.0f;

protected:
    CloseUpLayer() = default;

    // The layer, the scene file and its "front"; false (logged) when any of it is missing.
    bool beginCloseUp(const std::string& layerName);
    // loadLayer, the drift and the bars ("Name" of "Name.csb" unless barName is given).
    void endCloseUp(const std::string& barName = "");
    // Both, for a close-up with nothing of its own in between.
    bool initCloseUp(const std::string& layerName);

    engine::ui::Widget* front() const { return views.empty() ? nullptr : views.at(0); }
    // A named widget of the front view; null, logged with the file, when it is missing.
    template <typename T = engine::ui::Widget>
    T* frontWidget(const std::string& name) const {
        return findNode<T>(front(), name, layerFile);
    }
    // The named widgets of the front view into their members: {{touch, "touch"}, {item, "item"}};
    // false, each missing one logged with the file, so that init fails.
    bool requireWidgets(std::initializer_list<Required> widgets) const {
        return requireNodes(front(), layerFile, widgets);
    }

    // How a close-up drawn larger than its box fits the device: on a tablet its front view is
    // scaled and lowered one way; on a phone another, and its top bar "obj_top" stretched upwards.
    struct DeviceFit {
        float tabletScale;
        float tabletDrop;
        float phoneScale;
        float phoneDrop;
        float phoneTopBarScaleY;
    };
    // Before endCloseUp: the bars are dressed from the view's scale.
    void fitToDevice(const DeviceFit& fit);

    // Runs the step on this layer after the wait; it stops with the layer.
    void after(float seconds, std::function<void()> step);
    // Pops this layer after the wait, only while it is still the top layer; `layers` counts it and
    // the layers beneath it that leave with it.
    void closeAfter(float seconds, int layers = 1);
    // After the wait, a black fade (SceneManager::fade) whose callback pops this layer, again
    // only while it is still the top layer; `atBlack` (the closing's sound) runs just before.
    void closeUnderFade(float seconds, std::function<void()> atBlack = {});

    std::string layerFile;
};
