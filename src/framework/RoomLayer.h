#pragma once
// The form every chapter room shares: one layer 2560 x 736 whose scene file holds the four walls
// "front", "right", "back" and "left" (the views, indexed by Direction); the room looks its
// widgets up wall by wall, binds its spots, dresses each wall's bands and is drawn from progress.
// What differs from room to room is data (Form): the scene file, the band pictures of each wall,
// the pictures dropped when the room goes and the tall-screen test. A widget missing from the
// scene file fails the room's init with a log line naming the file and the node.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/ObjectLayer.h"

class RoomLayer : public ObjectLayer {
public:
    static constexpr float ROOM_WIDTH = 2560.0f;
    static constexpr float ROOM_HEIGHT = 736.0f;
    static constexpr int WALLS = 4;
    enum Wall { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

    struct Form {
        const char* sceneFile;
        // Each wall's band pictures, in wall order: "View9" gives "View9 3.png" (top) and
        // "View9 4.png" (bottom) from the writable folder's "texture/".
        std::array<const char*, WALLS> bandViews;
        // Dropped from the texture cache with the room, on every wall (paths below the wall).
        std::vector<std::string> wallTextures = {"object_right_side", "object_left_side", "field"};
        // Dropped as well, one wall each.
        std::vector<std::pair<Wall, std::string>> moreTextures = {};
        // Whether the band pictures may be loaded at all; null for LayerDress::isTallScreen.
        bool (*tallScreen)() = nullptr;
        // One picture for the top band of every wall ("View29 3.jpg"), in place of each wall's own.
        const char* topBand = nullptr;
    };

    ~RoomLayer() override;
    // The layer, its walls, the room's widgets (setupWalls), the bands, the first drawing and
    // moveObject; false (logged) when the scene file, a wall or a widget is missing.
    bool init() override;
    // A room does nothing per frame, takes no item and has nothing to mix.
    void update(float) override {}
    void mix() override {}
    bool canMix() override { return false; }

    // The bands above and below every wall: the pack's pictures on a tall screen, else black and
    // widened.
    void loadImages();
    // A room's own moves after its first drawing; none by default.
    virtual void moveObject() {}

    const Form form;

protected:
    explicit RoomLayer(Form form) : form(std::move(form)) {}

    // The room's lookups and bindings, wall by wall.
    virtual void setupWalls() = 0;
    engine::ui::Widget* wall(int direction) const;
    // A named widget of the wall; null, logged with the file and the node, and the room's init
    // then fails.
    engine::ui::Widget* widget(int direction, const std::string& name);
    // A named widget of the scene file's root, beside the walls; missing, it fails init as above.
    engine::ui::Widget* rootWidget(const std::string& name);
    static const char* wallName(int direction);
    // Shows or hides the node; null is ignored.
    static void setShown(engine::Node* node, bool visible);

private:
    bool missingWidget = false;
};
