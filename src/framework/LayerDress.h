#pragma once
// Dressing the chapter layers share: the tall-screen test of the letterbox bars, a bar picture
// from the downloaded pack with its black fallback, the top-right skip button, the fit of a
// close-up's view to the device and the textures a layer drops when it goes.

#include <initializer_list>
#include <string>


namespace engine {
class Node;
namespace ui {
class Button;
class ImageView;
class Widget;
}  // namespace ui
}  // namespace engine

class LayerDress {
public:
    static constexpr float SKIP_MARGIN = 20.0f;
    static constexpr float WIDE_BAR_SCALE = 2.3f;
    static constexpr int SKIP_SENTENCE = 48;

    // A band thinner than 125 points that leaves more than 1.11 of the 1024-point picture height.
    static bool isTallScreen();
    // On a tall screen the bar shows "texture/" + picture from the writable folder when the file
    // is there; otherwise it is tinted black and, when `stretch`, widened by WIDE_BAR_SCALE.
    static void dressBar(engine::ui::ImageView* bar, const std::string& picture, bool stretch);
    // As above with the tall-screen test's answer given.
    static void dressBar(engine::ui::ImageView* bar, const std::string& picture, bool stretch, bool tall);
    // Title (sentence 48 in the current font) and the top-right place on the screen: x = 640 - w / 2
    // - 20 with w the title's width, y = 1385 - band - belowTop; `parentY` is the screen height of
    // the button's parent's origin.
    static void placeSkipButton(engine::ui::Button* skip, float belowTop, float parentY = 0.0f);
    // The view's bars "obj_top" and "object_bottom" shown mirrored (their x scale negated), once
    // they are dressed.
    static void mirrorBars(engine::Node* view);
    // Makes the texture cache forget the picture an image view was loaded from; other nodes and
    // null are ignored.
    static void forgetTexture(const engine::Node* node);
    static void forgetTextures(std::initializer_list<const engine::Node*> nodes);
    // The child's picture, when the parent has such a child.
    static void forgetChildTexture(const engine::Node* parent, const char* child);

    LayerDress() = delete;
};
