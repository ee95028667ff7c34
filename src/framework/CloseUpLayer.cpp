#include "framework/CloseUpLayer.h"

bool CloseUpLayer::beginCloseUp(const std::string& layerName) {
    layerFile = layerName;
    if (!ObjectLayer::init(engine::Rect(0, 0, WIDTH, HEIGHT))) return false;
    return loadViews(layerName, {"front"}, true);
}

void CloseUpLayer::endCloseUp(const std::string& barName) {
    loadLayer();
    show();
    std::string name = barName;
    if (name.empty()) name = layerFile.substr(0, layerFile.rfind('.'));
    adjusumentBarSize(name);
}

bool CloseUpLayer::initCloseUp(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    endCloseUp();
    return true;
}
