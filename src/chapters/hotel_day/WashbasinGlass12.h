#pragma once
// The broken mirror over the washbasin (view 12): the three glass shards (items 1055, 1054,
// 1053) are dragged into their gaps. While a shard is selected and the finger is in the play
// band, its picture follows 100 points above the finger and its slot in the bar is hidden; within
// 30 points of its own gap it snaps in and is used up 0.5 s later, and the third one in place
// completes condition 2104. The memo pad is off while this close-up exists.

#include "data/ItemIds.h"
#include "framework/CloseUpLayer.h"

class WashbasinGlass12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WashbasinGlass12.csb";
    static constexpr int GLASS_COUNT = 3;
    // Glass k (0..2) is the item GLASSES[k] and the widget "obj_<k+1>"; it snaps in at TARGETS[k]
    // (the front view's coordinates, where the scene file draws it in place).
    static constexpr int GLASSES[GLASS_COUNT] = {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS,
                                                 ItemIds::BEACH_CHAIR_GLASS};
    static constexpr int TARGETS[GLASS_COUNT][2] = {{230, 520}, {420, 560}, {330, 360}};
    static constexpr float SNAP_DISTANCE = 30.0f;
    // The glass is drawn this far above the finger (the front view lies 200 above the scene's
    // bottom, the point is stored unshifted).
    static constexpr float LIFT = 100.0f;
    static constexpr float BAND_BOTTOM = 150.0f;
    static constexpr float BAND_TOP = 750.0f;
    static constexpr float SNAP_WAIT = 0.5f;

    static WashbasinGlass12* create();
    bool init() override;
    // The per-frame drag step.
    void update(float dt) override;
    void loadLayer() override;
    // The point as the play scene passes it, without the base class's shift.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    // A lifted finger parks the point below the band, so the next frame drops the glass.
    void touchEnded(const engine::Vec2& point) override;
    void touchCanceled(const engine::Vec2& point) override;

    engine::Vec2 targetPoints[GLASS_COUNT];
    bool dragging = false;
    engine::ui::Widget* draggedGlass = nullptr;

protected:
    WashbasinGlass12();
    ~WashbasinGlass12() override;

private:
    static int glassIndex(int item);
    // The snapped glass is used up after the wait: its own id, not the one selected by then.
    void place(int index);

    engine::ui::Widget* objs[GLASS_COUNT] = {nullptr, nullptr, nullptr};
};
