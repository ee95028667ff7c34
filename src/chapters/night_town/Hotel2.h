#pragma once
// The hotel lobby (view 2), hub of the lobby's close-ups. Its pictures follow their progress:
// the woman and her suitcase, the rope before the counter, the cleaner, the man by the piano.

#include "framework/CloseUpLayer.h"

class Hotel2 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Hotel2.csb";
    static constexpr float TABLET_Y = 772.5f;
    static constexpr float CLOSE_DELAY = 1.0f;

    static Hotel2* create();
    ~Hotel2() override;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }
    using ObjectLayer::close;
    void close();

protected:
    Hotel2() = default;

private:
    engine::ui::Widget* bond = nullptr;
    engine::ui::Widget* man = nullptr;
    engine::ui::Widget* note = nullptr;
    engine::ui::Widget* open = nullptr;
    engine::ui::Widget* paper = nullptr;
    engine::ui::Widget* pianist = nullptr;
    engine::ui::Widget* rope = nullptr;
    engine::ui::Widget* woman = nullptr;
    engine::ui::Widget* cleaner = nullptr;
    engine::ui::Widget* hose = nullptr;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* center = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* floor = nullptr;
};
