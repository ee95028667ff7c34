/*
 * Stateless helpers that fit a layer's bars, skip button and view to the device and drop cached
 * pictures. The bar helpers rest on isTallScreen, which decides between a picture and a plain
 * black bar. Lookups by child name feed casts that give null for a missing or different node, and
 * the helpers they feed pass over null.
 */
#include "framework/LayerDress.h"

#include "app/NativeLauncher.h"
#include "data/SentenceManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkCommon.h"

namespace {
constexpr float TALL_BAND = 125.0f;
constexpr float TALL_RATIO = 1.11f;
constexpr float PICTURE_HEIGHT = 1024.0f;
}  // namespace

bool LayerDress::isTallScreen() {
    float band = NativeLauncher::getFrameOutHeight();
    // The ratio is the stricter test: with a design height of 1385, a band of 124 leaves 1137 /
    // 1024 = 1.1104 and passes, while 124.5 leaves 1136 / 1024 = 1.109 and fails although it is
    // under 125.
    return band < TALL_BAND && (FrameworkCommon::DESIGN_HEIGHT - 2.0f * band) / PICTURE_HEIGHT > TALL_RATIO;
}

void LayerDress::dressBar(engine::ui::ImageView* bar, const std::string& picture, bool stretch) {
    if (!bar) return;
    auto& files = engine::FileUtils::getInstance();
    std::string path = files.getWritablePath() + "texture/" + picture;
    if (isTallScreen() && files.isFileExist(path)) {
        bar->loadTexture(path);
        // A bar with its picture keeps its own colour and scale; black would tint the picture
        // away.
        return;
    }
    bar->setColor(engine::Color3B::BLACK);
    // Sets the scale instead of multiplying it, so dressing the same bar twice doesn't widen it
    // further.
    if (stretch) bar->setScaleX(WIDE_BAR_SCALE);
}

// Pairs walls and names by position and stops at the shorter list. A name "A" gives the top bar "A
// 3.png" and the bottom bar "A 4.png".
void LayerDress::dressRoomBars(const engine::Vector<engine::ui::Widget*>& walls,
                               std::initializer_list<const char*> viewNames) {
    size_t wall = 0;
    for (const char* view : viewNames) {
        if (wall >= walls.size()) break;
        engine::ui::Widget* side = walls.at(wall++);
        dressBar(dynamic_cast<engine::ui::ImageView*>(side->getChildByName("object_top")), std::string(view) + " 3.png",
                 true);
        dressBar(dynamic_cast<engine::ui::ImageView*>(side->getChildByName("object_bottom")),
                 std::string(view) + " 4.png", true);
    }
}

void LayerDress::placeSkipButton(engine::ui::Button* skip, float belowTop, float parentY) {
    if (!skip) return;
    auto* sentences = SentenceManager::getInstance();
    std::string font = sentences->getFontName();
    std::string title = sentences->getSentence(SKIP_SENTENCE);
    skip->setTitleFontName(font);
    skip->setTitleText(title);
    // A temporary label in the button's font and size supplies the title's width. A width of 100
    // gives x = 640 - 50 - 20 = 570, so a title centred there ends 20 points from the right edge.
    engine::ui::Text* measure = engine::ui::Text::create(title, font, skip->getTitleFontSize());
    float width = measure ? measure->getContentSize().width : 0.0f;
    skip->setPosition(engine::Vec2(FrameworkCommon::DESIGN_WIDTH - width / 2 - SKIP_MARGIN,
                                   FrameworkCommon::DESIGN_HEIGHT - NativeLauncher::getFrameOutHeight() - belowTop - parentY));
}

void LayerDress::forgetTexture(const engine::Node* node) {
    auto* image = dynamic_cast<const engine::ui::ImageView*>(node);
    if (image && !image->getRenderFile().empty())
        engine::TextureCache::getInstance().removeTextureForKey(image->getRenderFile());
}

void LayerDress::forgetTextures(std::initializer_list<const engine::Node*> nodes) {
    for (const engine::Node* node : nodes) forgetTexture(node);
}

// The scale is absolute but the drop is relative to the current position, so call this once per
// view: with a drop of 20, a view at 500 goes to 480, and a second call would take it to 460.
void LayerDress::fitToDevice(engine::Node* view, const DeviceFit& fit) {
    if (!view) return;
    if (NativeLauncher::isTablet()) {
        view->setScale(fit.tabletScale);
        view->setPositionY(view->getPositionY() - fit.tabletDrop);
        return;
    }
    view->setScale(fit.phoneScale);
    view->setPositionY(view->getPositionY() - fit.phoneDrop);
    if (engine::Node* topBar = view->getChildByName("obj_top")) topBar->setScaleY(fit.phoneTopBarScaleY);
}

void LayerDress::forgetChildTexture(const engine::Node* parent, const char* child) {
    if (parent) forgetTexture(parent->getChildByName(child));
}

void LayerDress::forgetRoomTextures(const engine::Vector<engine::ui::Widget*>& walls) {
    for (engine::ui::Widget* wall : walls) {
        for (const char* name : {"object_right_side", "object_left_side", "field"}) forgetChildTexture(wall, name);
    }
}
