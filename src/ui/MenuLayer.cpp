/*
 * Shows the pause menu over the play scene and wires each button to its task. Setup finds the
 * buttons, fades in a dark veil, then sets handlers, layout and captions, and finally restricts
 * hint and retry during a mini-game. The two choices that leave for the title first pass through a
 * yes/no dialog. The layer's lifetime carries the menu flag, the memo lock and the ad panel, and
 * its tag tells the destructor whether the player is leaving for the title.
 */
#include "ui/MenuLayer.h"

#include <utility>

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameLayer.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "ui/SettingLayer.h"

namespace {

// The veil's final opacity, 204 of 255 or 80 %.
constexpr uint8_t VEIL = 204;
constexpr float VEIL_FADE = 0.5f;
constexpr float TUTORIAL_DELAY = 0.5f;
// Numbers of the texts in SentenceManager that the two confirmation dialogs show.
constexpr int BACK_SENTENCE = 8;
constexpr int NEW_GAME_SENTENCE = 13;

void sound(const char* file) { SoundManager::getInstance()->soundEffect(file, 1.0f); }

}  // namespace

// What is switched here is undone in the destructor, so closing the menu needs no clean-up of its
// own, and a menu that fails to initialise leaves nothing switched.
MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    MemoManager::getInstance()->memoEnabled = false;
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    MemoManager::getInstance()->memoEnabled = true;
    // After a confirmed return to the title the tag is LEAVING_TAG, and the ad panel stays hidden
    // instead of showing up over the scene change.
    if (getTag() != LEAVING_TAG) AdManager::getInstance()->showPanelView();
}

MenuLayer* MenuLayer::create() { return engine::finishCreate(new MenuLayer()); }

// Fails if the scene file or a button is missing; the steps after the look-up use the buttons
// without checking them.
bool MenuLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    // The tag by which the confirmed return to the title finds this menu again.
    setTag(TAG);
    setPositionY(NativeLauncher::isTablet() ? 0.0f : FrameworkCommon::OVERLAY_RAISE);
    sound(SoundManager::fileName::YES_BTN);
    if (!lookUpButtons()) return false;
    root->setOpacity(255);
    AdManager::getInstance()->hideAllPanelView();
    line->setVisible(false);
    runAction(engine::FadeTo::create(VEIL_FADE, VEIL));

    setupButtons();
    addChild(root);
    setupBanner();
    setupLanguage();

    // In a mini-game the hint depends on the topmost object layer: it must be a GameLayer that can
    // show one. With no scene, no layers or another kind of layer on top, the cast gives null and
    // the hint is turned off. Retry is off in any case.
    if (GameScene::miniGame != 0) {
        GameScene* game = FrameworkCommon::runningGameScene();
        ObjectLayer* top = nullptr;
        if (game) {
            engine::Vector<ObjectLayer*> layers = game->getObjectLayers();
            if (!layers.empty()) top = layers.back();
        }
        auto* miniGameLayer = dynamic_cast<GameLayer*>(top);
        setButtonEnabled(hint, miniGameLayer && miniGameLayer->canShowHint(), true);
        setButtonEnabled(retry, false, false);
    }
    return true;
}

// Looks up the full set before reporting, so a single missing button is enough to make init()
// fail.
bool MenuLayer::lookUpButtons() {
    auto find = [this](const char* name) { return engine::SceneReader::findNode<engine::ui::Button>(root, name, LAYER_NAME); };
    using Names = Constants::MenuLayer;
    closeBtn = find(Names::CLOSE);
    back = find(Names::BACK);
    hint = find(Names::HINT);
    otherApp = find(Names::OTHER_APP);
    share = find(Names::SHARE);
    review = find(Names::REVIEW);
    retry = find(Names::RETRY);
    help = find(Names::HELP);
    aboutAs = find(Names::ABOUT_AS);
    setting = find(Names::SETTING);
    memo = find(Names::MEMO);
    line = find("line");
    banner = find("banner");
    return closeBtn && back && hint && otherApp && share && review && retry && help && aboutAs && setting && memo &&
           line && banner;
}

// A disabled button turns grey and ignores taps. With fade it also becomes half transparent;
// without it the opacity is left as it was, as for retry in a mini-game.
void MenuLayer::setButtonEnabled(engine::ui::Button* button, bool enabled, bool fade) {
    button->setEnabled(enabled);
    button->setTouchEnabled(enabled);
    button->setColor(enabled ? engine::Color3B(255, 255, 255) : engine::Color3B(128, 128, 128));
    if (fade) button->setOpacity(enabled ? 255 : 128);
}

// The menu's handlers are set through here, so they share one owner name and the same tap-block
// setting.
void MenuLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "MenuLayer", FrameworkCommon::TapBlock::IGNORED);
}

void MenuLayer::setupButtons() {
    setWidgetEvent(closeBtn, [this] {
        sound(SoundManager::fileName::NO_BTN);
        close();
    });
    setWidgetEvent(back, [this] {
        sound(SoundManager::fileName::YES_BTN);
        confirm(BACK_SENTENCE, [] {
            // The open menu, found again: the dialog holds no reference to it.
            Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
            engine::RefPtr<MenuLayer> menu(main ? dynamic_cast<MenuLayer*>(main->getChildByTag(TAG)) : nullptr);
            NativeLauncher::hideHeaderBanner();
            NativeLauncher::hideFooterBanner();
            SoundManager::getInstance()->stopMusic(1.0f);
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
            AdManager::getInstance()->hideAllPanelView();
            // Set before the menu goes away, since the destructor reads it. The reference taken
            // above keeps the menu alive until then; if it has already gone, there is nothing to
            // mark.
            if (menu) menu->setTag(LEAVING_TAG);
        });
    });
    setWidgetEvent(hint, [] {
        sound(SoundManager::fileName::YES_BTN);
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(retry, [this] {
        sound(SoundManager::fileName::YES_BTN);
        confirm(NEW_GAME_SENTENCE, [] {
            NativeLauncher::hideHeaderBanner();
            NativeLauncher::hideFooterBanner();
            // The running scene keeps its own play time and touch count, so they are zeroed apart
            // from the stored progress.
            if (GameScene* game = FrameworkCommon::runningGameScene()) {
                game->time = 0.0f;
                game->touchCount = 0;
            }
            ProgressManager::getInstance()->resetAllData();
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
            SoundManager::getInstance()->stopMusic(1.0f);
        });
    });
    setWidgetEvent(setting, [] {
        AdManager::getInstance()->hideNativeMovie();
        // The settings panel becomes a sibling of the menu, not its child, so removing one does
        // not take the other along.
        if (Vesk::Scene* main = SceneManager::getInstance()->getMainLayer()) {
            if (SettingLayer* panel = SettingLayer::create()) main->addChild(panel);
        }
        sound(SoundManager::fileName::YES_BTN);
    });
    setWidgetEvent(memo, [] {
        // The open menu keeps the swipe off; its own button opens the pad all the same.
        auto* manager = MemoManager::getInstance();
        manager->memoEnabled = true;
        manager->show();
    });
    // Makes one handler per address. The inner lambda copies url, as the parameter is gone by the
    // time the button is tapped.
    auto link = [](NativeLauncher::Link url) {
        return [url] {
            NativeLauncher::jumpUrl(url);
            sound(SoundManager::fileName::YES_BTN);
        };
    };
    setWidgetEvent(otherApp, link(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(aboutAs, link(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(share, link(NativeLauncher::Url::TWITTER));
    setWidgetEvent(review, link(NativeLauncher::Url::MENU_STORE));
    setWidgetEvent(line, [] { NativeLauncher::jumpUrl(NativeLauncher::Url::ABOUT_AS); });
}

// The action is handed over before the dialog is shown. If no dialog can be made, nothing happens:
// the action is not carried out unconfirmed.
void MenuLayer::confirm(int sentence, std::function<void()> onYes) {
    std::string text = SentenceManager::getInstance()->getSentence(sentence);
    FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, text, FrameLayer::fileName::WARNING);
    if (!dialog) return;
    dialog->setTouchEvent(std::move(onYes));
    dialog->show();
}

// Hides the banner and arranges the buttons in two columns at x = 224 and 416, which lie 96 points
// either side of 320. Retry takes its height from hint, so the two share a row.
void MenuLayer::setupBanner() {
    banner->setVisible(false);
    back->setPositionX(224.0f);
    hint->setPositionX(224.0f);
    setting->setPositionX(416.0f);
    retry->setPosition(engine::Vec2(416.0f, hint->getPositionY()));
    line->setPositionX(408.5f);
}

// Pairs each captioned button with its sentence number. A button without a "label" text keeps its
// look and the rest are still done. The font is set with the text, so both come from the same
// source.
void MenuLayer::setupLanguage() {
    auto* sentences = SentenceManager::getInstance();
    const std::pair<engine::ui::Button*, int> captions[] = {
        {closeBtn, 33}, {back, 24}, {hint, 27}, {retry, 26}, {setting, 25}, {line, 49}, {banner, 29},
    };
    for (auto [button, sentence] : captions) {
        auto* label = engine::SceneReader::findNode<engine::ui::Text>(button, "label", LAYER_NAME);
        if (!label) continue;
        label->setString(sentences->getSentence(sentence));
        label->setFontName(sentences->getFontName());
    }
}

// The local reference keeps the menu alive until removal has returned; without it the parent could
// release the last one in the middle of the call.
void MenuLayer::close() {
    engine::RefPtr<MenuLayer> keep(this);
    removeFromParent();
}

// The main layer is fetched first, and no member is used after close(), which may have destroyed
// the menu.
void MenuLayer::showTutorialLayer() {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    close();
    if (!main) return;
    // Runs on the main layer because an action of the menu would end with it. For the same reason
    // the callback captures nothing.
    main->runAction(engine::Sequence::create(engine::DelayTime::create(TUTORIAL_DELAY), engine::CallFunc::create([] {
        GameManager::getInstance()->showTutorialLayer();
    })));
}
