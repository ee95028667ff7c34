#pragma once
// The closed cardboard box of the trash corner, cut open with the cutter (item 1009). With the
// cutter selected the finger drags a blade picture, held 200 above the finger, across the box; the
// cut succeeds when the blade meets one target piece and then the other without leaving the track
// between them in the same stroke. The blade, the pieces and the track are non-dynamic bodies of the
// scene's physics world that push nothing (collision masks 0) and only report their contacts,
// which the scene manager passes here while this layer is on top. The cut uses the cutter up and
// shows the opened box with the needle (item 1010) as a pick-up.
//
// The scene file's root lies 200 below the layer (the layer sits 200 up in the play scene), so
// that the root's children - the blade, the pieces and the track - are placed in the play scene's
// own points, as the finger is. The blade's edge is then 140 above the finger.
//
// It has no hint of its own: a hint asked for while it is on top is the story hint.

#include <string>

#include "data/ItemManager.h"
#include "engine/base/Vec2.h"
#include "framework/GameLayer.h"

namespace engine {
class Node;
class PhysicsContact;
namespace ui {
class ImageView;
}
}  // namespace engine

class Cardboard2 : public GameLayer {
public:
    static constexpr const char* BLADE = "action";
    static constexpr const char* OPEN = "open";
    static constexpr const char* ITEM = "item";
    static constexpr const char* PIECE_PREFIX = "obj";
    static constexpr const char* TRACK_PREFIX = "street";
    static constexpr int PIECE_COUNT = 2;

    static constexpr int BLADE_CATEGORY = 1;
    static constexpr int PIECE_CATEGORY = 2;
    static constexpr int TRACK_CATEGORY = 4;

    // The blade is drawn this far above the finger, inside this band of finger heights.
    static constexpr float BLADE_RAISE = 200.0f;
    static constexpr float BAND_BOTTOM = 150.0f;
    static constexpr float BAND_TOP = 1100.0f;
    static constexpr float BLADE_RADIUS = 20.0f;
    static constexpr float BLADE_EDGE_X = 20.0f;
    static constexpr float BLADE_EDGE_Y = -60.0f;

    static Cardboard2* create();
    ~Cardboard2() override;

    using GameLayer::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;

    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    // A stroke the system takes away ends as if the finger were lifted, so that no cut is made of
    // two strokes.
    void touchCanceled(const engine::Vec2& point) override;

    // The bar never hands an item to the box: the cutter is used by the stroke itself.
    bool canMix() override { return false; }
    void mix() override {}
    bool canShowHint() override { return false; }
    void incentive() override {}

    virtual bool onContactBegin(engine::PhysicsContact& contact);
    virtual void onContactSeparate(engine::PhysicsContact& contact);

    const std::string& getSceneFileName() const { return sceneFileName; }
    const engine::Vec2& getTouchPosition() const { return touchPosition; }
    engine::ui::ImageView* getBlade() const { return blade; }
    engine::ui::ImageView* getOpenPicture() const { return openPicture; }
    engine::ui::ImageView* getNeedle() const { return needle; }
    engine::Node* getRoot() const { return root; }
    engine::Node* getFirstPiece() const { return firstPiece; }
    engine::Node* getSecondPiece() const { return secondPiece; }
    bool isOffTrack() const { return offTrack; }

protected:
    Cardboard2();

    // The bodies of the blade, the two target pieces and the track.
    void setup();
    void setupObject(engine::Node* node, int category, int collision, int contactTest);
    void cut();

private:
    void moveBlade(const engine::Vec2& point);
    void endStroke(const engine::Vec2& point);
    static bool inBand(float y) { return BAND_BOTTOM < y && y < BAND_TOP; }
    static bool cutterSelected();

    std::string sceneFileName;
    // The last point the play scene passed, in its own coordinates (not lowered as the base's).
    engine::Vec2 touchPosition;
    engine::ui::ImageView* blade = nullptr;
    engine::ui::ImageView* openPicture = nullptr;
    engine::ui::ImageView* needle = nullptr;
    engine::Node* root = nullptr;
    engine::Node* firstPiece = nullptr;
    engine::Node* secondPiece = nullptr;
    bool offTrack = false;
};
