#pragma once
// The unit the play scene stacks: every room, close-up, lock, opening and mini-game. A subclass
// builds itself from its scene file (loadSceneFile, then views through findNode), binds its
// callbacks and overrides loadLayer / mix / canMix; the play scene pushes it with
// GameScene::addObjectLayer and pops it with GameScene::removeObjectLayer, which ends in close.
//
// A room holds the views "front", "right", "back", "left" (index = Direction) 640 apart in a
// 2560 x 736 layer; a close-up holds "front" only, 640 x 736. Turning slides the old view out and
// the new one in over a distance chosen by the story stage and the stack (switchThePoint).

#include <functional>
#include <initializer_list>
#include <string>

#include "data/ItemManager.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/ui/Widget.h"
#include "framework/BaseLayer.h"
#include "ui/BonusListLayer.h"

class ObjectLayer : public BaseLayer {
public:
    // Index of a view: 0 front, 1 right, 2 back, 3 left. The right arrow turns by 1, the left by 3.
    using Direction = int;

    // Turn distances between views; TUTORIAL_TURN_DISTANCE holds until condition 2001 is complete.
    static constexpr float TOWN_TURN_DISTANCE = 1482.0f;
    static constexpr float BEACH_TURN_DISTANCE = 1202.0f;
    static constexpr float HOTEL_TURN_DISTANCE = 1148.0f;
    static constexpr float OTHER_TURN_DISTANCE = 1057.0f;
    static constexpr float TUTORIAL_TURN_DISTANCE = 640.0f;
    // Global and local z-order of the input blocks of touchBlock: above everything.
    static constexpr int TOUCH_BLOCK_Z = 1000;

    // The object layer stores each point it is handed lowered by 200 (the header's band).
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;

    // Turns to the neighbouring view: 1 right, 3 left.
    virtual void switchThePoint(Direction direction);
    // Redraws the layer from the progress records; the play scene calls it when the layer is on
    // top again, subclasses at the end of their init.
    virtual void loadLayer();
    // Uses the held inventory item here.
    virtual void mix();
    // Whether the held inventory item may be used here now.
    virtual bool canMix();
    // Leaves the stack: marks the layer closing and runs the callback within the call.
    virtual void close(std::function<void()> callback);

    using BaseLayer::init;
    // A transparent white layer at the rectangle's origin with its size.
    virtual bool init(const engine::Rect& rect);

    Direction getCurrentDirection() const { return currentDirection; }
    // Pushes the layer onto the running play scene's stack; null is ignored.
    void showNextLayer(ObjectLayer* layer);
    // A pick-up of the item: visible while the item is not got; a tap gives it.
    void setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget);
    // As above, and the tap does nothing unless `required` (when not 0) is the selected item;
    // the callback runs just before the item is given.
    void setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget, ItemManager::ItemType required,
                      std::function<void()> callback);
    // A bonus collectible (item id = location): visible while not got and the story is cleared.
    void setBonusGameItem(BonusListLayer::LocationType location, engine::ui::Widget* widget);
    // The drop test of canMix: a plain tap passes; a drag from an inventory slot passes only
    // strictly inside the widget's box (position to position + size x scale, the anchor ignored),
    // the finger taken into the widget's parent's space, so the box moves with its view.
    bool isFingerOnTarget(engine::ui::Widget* widget);
    // A transparent, swallowing block over the whole screen for the given time; it removes itself.
    void touchBlock(float seconds);
    // The floating drift of the recorded scene root's children "1" and "2".
    void show();
    // Dresses the bands above and below each view ("obj_top", "object_bottom").
    void adjusumentBarSize(const std::string& name);

    // The views, indexed by Direction.
    engine::Vector<engine::ui::Widget*> views;
    // Length of a turn in seconds; every turn sets it to 1.0.
    float duration = 0.5f;
    // The locks' idle timer; close sets it to CLOSED_TIME so that no idle test passes again.
    float time = 0.0f;
    static constexpr float CLOSED_TIME = -1000.0f;
    // The last point handed to the touch hooks, lowered by 200.
    engine::Vec2 touchPoint;
    Direction currentDirection = 0;
    // The scene file's root when the subclass records it (rooms); only show reads it.
    engine::Node* sceneRoot = nullptr;
    // The drift's generator back at its seed, as every show and a start of the app put it.
    static void seedDrift();

protected:
    ObjectLayer() = default;
    ~ObjectLayer() override;

    // Loads the scene file and adds it as a child; null (logged with the file) when it is missing
    // or bad, and the subclass's init then fails.
    engine::Node* loadSceneFile(const std::string& file);
    // Looks a node up by path below root; null with a log line naming the file and the node.
    template <typename T>
    static T* findNode(engine::Node* root, const std::string& path, const std::string& file);
    // A member and the path of the node that fills it, for requireNodes: {touch, "touch"}.
    struct Required {
        template <typename T>
        Required(T*& member, const char* path) : member(&member), path(path), bind(&bindRequired<T>) {}
        void* member;
        const char* path;
        bool (*bind)(void* member, engine::Node* root, const char* path, const std::string& file);
    };
    // Fills every member from its node below root; false when any node is missing, each one logged
    // with the file and the node, so that init fails instead of keeping a null.
    static bool requireNodes(engine::Node* root, const std::string& file, std::initializer_list<Required> nodes);
    // A tap on the spot pushes the layer `open` makes, chosen at the moment of the tap.
    void setNextLayerEvent(engine::ui::Widget* spot, std::function<ObjectLayer*()> open);
    // A tap on the target with the right item selected uses it there, as a drop on it would.
    void setMixTapEvent(engine::ui::Widget* target);
    // Loads the file and appends each named view (a widget child of the root) in order; false,
    // logged, when the file or a view is missing.
    bool loadViews(const std::string& file, std::initializer_list<const char*> names, bool recordRoot);

private:
    float turnDistance() const;
    template <typename T>
    static bool bindRequired(void* member, engine::Node* root, const char* path, const std::string& file) {
        T*& slot = *static_cast<T**>(member);
        slot = findNode<T>(root, path, file);
        return slot != nullptr;
    }
};

#include "engine/io/SceneReader.h"

template <typename T>
T* ObjectLayer::findNode(engine::Node* root, const std::string& path, const std::string& file) {
    if (!root) return nullptr;
    return engine::SceneReader::findNode<T>(root, path, file);
}
