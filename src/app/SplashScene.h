#pragma once
// The first scene of every start: the app icon for a little over three seconds, a short shrink
// and a swell, then the title, or on a Chinese device with no stored script the script dialog.
//
// Times from the start: update runs on the first frame after 2.0 s; the icon shrinks from 3.0 s
// to 3.15 s; the splash is left at 3.2 s; the icon swells from 3.3 s to 4.1 s.

#include <string>

#include "framework/Scene.h"

namespace engine::ui {
class ImageView;
}

class SplashScene : public Vesk::Scene {
public:
    static constexpr float TABLET_ICON_SCALE = 0.075f;

    static SplashScene* create();
    ~SplashScene() override;

    bool init() override;
    // Does its work on its first call and unschedules itself.
    void update(float dt) override;

    engine::ui::ImageView* getIcon() const { return icon; }

protected:
    SplashScene() = default;
    void leave();

    engine::ui::ImageView* icon = nullptr;
    // The picture the icon showed when the scene was built, released from the cache at the end.
    std::string iconFile;
};
