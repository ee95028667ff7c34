#pragma once
// The rubbish bin of the trash corner (view 2). It stays shut until its bar lock is solved, then
// opens on the cutter blade (item 1008); the magic hand (item 1011) lies on it at any time. The
// box and the net that the corner's other close-ups bring are drawn from progress.

#include "framework/CloseUpLayer.h"

namespace engine::ui {
class ImageView;
}

class Trash2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Trash2.csb";
    static constexpr int LOCK_CONDITION = 2020;
    static constexpr int OPENED_CONDITION = 2021;
    static constexpr ItemManager::ItemType BLADE = 1008;
    static constexpr ItemManager::ItemType HAND = 1011;
    static constexpr ItemManager::ItemType NET = 1006;
    static constexpr ItemManager::ItemType CUTTER = 1009;

    static Trash2* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    void open();
    using ObjectLayer::close;
    void close();

protected:
    Trash2() = default;
    ~Trash2() override;

private:
    engine::ui::ImageView* item = nullptr;
    engine::ui::ImageView* openPicture = nullptr;
    engine::ui::ImageView* touch = nullptr;
    engine::ui::ImageView* hand = nullptr;
    engine::ui::ImageView* cardboardClose = nullptr;
    engine::ui::ImageView* cardboardOpen = nullptr;
    engine::ui::ImageView* net = nullptr;
};
