#pragma once
// The blank flag of view 4: painted with the red brush (item 1003) by the finger; after enough
// segments the painted flag shows, the brush is used up, the cow leaves (Cow3) and the woman falls.

#include "engine/base/Vec2.h"
#include "framework/CloseUpLayer.h"

class VeldriaFlag4 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "VeldriaFlag4.csb";
    static constexpr float STROKES_TO_FINISH = 300.0f;
    // Stored finger points are shifted by this much (subtracted).
    static constexpr float SHIFT_X = 50.0f;
    static constexpr float SHIFT_Y = 100.0f;
    // The paint area in shifted points, bounds excluded.
    static constexpr float AREA_LEFT = 0.0f;
    static constexpr float AREA_RIGHT = 640.0f;
    static constexpr float AREA_BOTTOM = 319.0f;
    static constexpr float AREA_TOP = 691.0f;
    static constexpr float SEGMENT_RADIUS = 20.0f;
    static constexpr float DOT_RADIUS = 10.0f;
    static constexpr int PAINT_Z = 20;
    static constexpr float END_BLOCK = 19.0f;

    static VeldriaFlag4* create();
    ~VeldriaFlag4() override;
    bool init() override;
    void update(float dt) override;
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void loadLayer() override;
    void mix() override;
    bool canMix() override;
    void close();

    float getStrokeCount() const { return strokeCount; }

protected:
    VeldriaFlag4();

private:
    static bool inArea(const engine::Vec2& p);
    static bool brushSelected();
    bool brushReady() const;
    // Step B of the end: the cow's scene under full black.
    void pushCow();

    engine::ui::Widget* action = nullptr;
    engine::ui::Widget* mainSurface = nullptr;
    engine::ui::Widget* red = nullptr;
    engine::Vec2 touchStart{0.0f, 0.0f};
    engine::Vec2 previousPoint{NO_POINT};
    engine::Vec2 currentPoint{NO_POINT};
    bool brushShown = false;
    bool touching = false;
    float strokeCount = 0.0f;
    bool finished = false;

    static constexpr engine::Vec2 NO_POINT{0.0f, -100.0f};
};
