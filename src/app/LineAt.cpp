/*
 * Lays out the pop-up in init(), which starts the opening itself, so creating and adding the layer
 * is enough to show it. A tap on the close button runs the closing animation, whose last action
 * calls finishClosing() to store the mark and take the pop-up down.
 */
#include "app/LineAt.h"

#include "app/AppSettings.h"
#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"

using namespace engine;

LineAt* LineAt::create() { return engine::finishCreate(new LineAt()); }

bool LineAt::init() {
    if (!BaseLayer::init(Color4B(0, 0, 0, 0))) return false;
    Node* root = SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    frame = SceneReader::findNode<ui::ImageView>(root, Constants::FrameLayer::FRAME, LAYER_NAME);
    closeButton = SceneReader::findNode<ui::Button>(root, "frame/close", LAYER_NAME);
    image = SceneReader::findNode<ui::ImageView>(root, "frame/image", LAYER_NAME);
    if (!frame || !closeButton || !image) return false;

    // runAnimation(true) sets the starting scale but not the opacity, so the fade-in relies on
    // this 0.
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    // The pop-up stays open: whether the host opened the page is the host's business.
    setWidgetEvent(image, [] { NativeLauncher::jumpUrl(AppSettings::getInstance()->getFollowUrl()); });
    addChild(root);
    runAnimation(true);
    return true;
}

void LineAt::runAnimation(bool open) {
    // The opening lasts 0.4 + 0.1 = 0.5 s, as long as its block; the closing block outlasts its
    // 0.5 s animation by 0.2 s.
    GameManager::getInstance()->createTouchBlockLayer(open ? 0.5f : 0.7f);
    auto eased = [](ActionInterval* action) { return EaseInOut::create(action, 2.0f); };
    if (open) {
        frame->setScale(0.0f);
        frame->runAction(Spawn::create(
            eased(FadeIn::create(0.5f)),
            Sequence::create(eased(ScaleTo::create(0.4f, 1.2f)), eased(ScaleTo::create(0.1f, 1.0f)))));
    } else {
        frame->runAction(Sequence::create(eased(ScaleTo::create(0.1f, 1.2f)), eased(ScaleTo::create(0.4f, 0.0f))));
        frame->runAction(Sequence::create(eased(FadeTo::create(0.5f, 0)), CallFunc::create([this] { finishClosing(); })));
    }
    // Turned off for the closing, so that a second tap cannot start it again.
    closeButton->setTouchEnabled(open);
}

void LineAt::finishClosing() {
    DataManager::getInstance()->saveLineAt();
    // Removal may destroy this object, so it stays the last step.
    removeFromParent();
}
