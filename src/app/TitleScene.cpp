/*
 * Runs the title screen as a chain of timed fades whose end callbacks start the next step. init
 * finds the nodes and uncovers the picture; startOpening then brings in the name and lets the
 * full-screen cover take a tap. That tap starts the game directly, or opens the select menu once
 * the story is cleared, from where the minigame list and the restart question are reached and left
 * again. Every way into the game goes through sceneTransition and then leave. The panels share one
 * rule: input is held off while they fade, because the callbacks assume one choice at a time.
 */
#include "app/TitleScene.h"

#include "app/AdManager.h"
#include "app/LineAt.h"
#include "app/NativeLauncher.h"
#include "data/Condition.h"
#include "data/Constants.h"
#include "data/DataManager.h"
#include "data/MemoManager.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/Animator.h"
#include "framework/BaseLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

using namespace engine;

namespace {

void removePicture(const std::string& file) {
    if (!file.empty()) TextureCache::getInstance().removeTextureForKey(file);
}

void yesSound() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN_TITLE, 1.0f); }
void noSound() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN_TITLE, 1.0f); }

}  // namespace

TitleScene* TitleScene::create() { return engine::finishCreate(new TitleScene()); }

TitleScene::~TitleScene() {
    // By now a button may show a localized picture, so its current file is asked for rather than
    // the one from the scene file.
    for (ui::Button* button : selectButtons)
        if (button) removePicture(button->getNormalFile());
    for (ui::Button* button : minigameButtons)
        if (button) removePicture(button->getNormalFile());
}

bool TitleScene::init() {
    if (!Vesk::Scene::init()) return false;
    // While this layer is being built the manager still reports the scene before it.
    followsScene = SceneManager::getInstance()->getMainLayer() != nullptr;
    MemoManager::getInstance()->memoEnabled = false;
    createButtons();
    // createButtons returns nothing; it sets fade last, so a non-null fade means that every node
    // used from here on was found.
    if (!fade) return false;
    SoundManager::getInstance()->stopMusic(1.0f);
    AdManager::getInstance();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();

    // Tall screens: the name shrinks to fit between the bands and moves down by one band.
    const float band = NativeLauncher::getFrameOutHeight();
    // With a design height of 1000 and a band of 100 this gives (1000 - 200) / 1000 = 0.8. Without
    // a band it is 1 and the name keeps its place; the clamp below stops a negative band from
    // enlarging it.
    float scale = (FrameworkCommon::DESIGN_HEIGHT - 2.0f * band) / FrameworkCommon::DESIGN_HEIGHT;
    if (scale >= 1.0f) scale = 1.0f;
    name->setScale(scale);
    name->setPositionY(name->getPositionY() - band);
    return true;
}

void TitleScene::createButtons() {
    const char* file = Constants::TitleScene::NAME;
    Node* root = SceneReader::createNodeWithFile(file);
    if (!root) return;
    auto image = [&](const char* path) { return SceneReader::findNode<ui::ImageView>(root, path, file); };
    auto button = [&](const std::string& path) { return SceneReader::findNode<ui::Button>(root, path, file); };
    name = image(Constants::TitleScene::TITLE_NAME);
    title = image(Constants::TitleScene::TITLE);
    titleChange = image(Constants::TitleScene::TITLE_CHANGE);
    challenge = image(Constants::TitleScene::CHALLENGE);
    obj = image(ObjectConstants::ObjectName::OBJ);
    titleBack = image("titleBack");
    select = SceneReader::findNode(root, "select", file);
    minigame = SceneReader::findNode(root, "minigame", file);
    restart = SceneReader::findNode(root, "restart", file);
    // Node names count from 1 and the array from 0, so "select/1" lands in selectButtons[0].
    for (int n = 1; n <= SELECT_COUNT; ++n) selectButtons[n - 1] = button("select/" + std::to_string(n));
    for (int n = 1; n <= MINIGAME_COUNT; ++n) minigameButtons[n - 1] = button("minigame/" + std::to_string(n));
    minigameClose = button(std::string("minigame/") + Constants::SettingLayer::CLOSE);
    restartTitle = button("restart/title");
    restartYes = button("restart/yes");
    restartNo = button("restart/no");
    ui::ImageView* cover = image(Constants::TitleScene::FADE);
    bool complete = name && title && titleChange && challenge && obj && titleBack && select && minigame && restart &&
                    minigameClose && restartTitle && restartYes && restartNo && cover;
    for (ui::Button* b : selectButtons) complete = complete && b;
    for (ui::Button* b : minigameButtons) complete = complete && b;
    if (!complete) return;  // init fails on the missing cover; the reader has named what is missing
    addChild(root);
    fade = cover;

    const bool cleared = ProgressManager::isStoryCleared();
    challenge->setVisible(cleared);
    obj->setVisible(cleared);
    // Starts transparent because startOpening fades it in.
    name->setOpacity(0);
    fadeImages();
}

void TitleScene::fadeImages() {
    titleChange->setVisible(ProgressManager::isStoryCleared());
    // Whether the story is cleared is asked at the tap, not now. The callback is set early, but
    // startOpening enables the touch only after the name has appeared.
    setWidgetEvent(fade, [this] {
        if (ProgressManager::isStoryCleared())
            showSelect();
        else
            sceneTransition(SceneManager::GAME);
    });
    fade->setOpacity(255);
    // After another scene the cover waits 2 s before its 2 s fade; as the first scene it fades at
    // once. It stays in place at opacity 0 to catch the tap.
    fade->runAction(Sequence::create(DelayTime::create(followsScene ? 2.0f : 0.0f), FadeOut::create(2.0f),
                                     CallFunc::create([this] { startOpening(); })));
}

void TitleScene::startOpening() {
    challenge->runAction(Sequence::create(DelayTime::create(1.0f), FadeIn::create(2.0f)));
    const bool closedBefore = DataManager::getInstance()->isShowLineAt();
    // The tap is enabled 3.2 s after this point (1 + 2 + 0.2), or 3.4 s when the popup may come.
    // The popup is added before the cover becomes tappable.
    name->runAction(Sequence::create(DelayTime::create(1.0f), EaseInOut::create(FadeIn::create(2.0f), 2.0f),
                                     DelayTime::create(closedBefore ? 0.0f : 0.2f),
                                     CallFunc::create([this] { showLineAtIfWanted(); }), DelayTime::create(0.2f),
                                     CallFunc::create([this] { fade->setTouchEnabled(true); })));
}

void TitleScene::showLineAtIfWanted() {
    // A true value means the popup is not shown; other device languages than the three below skip
    // it too, and a popup that cannot be created is left out.
    if (DataManager::getInstance()->isShowLineAt()) return;
    const LanguageType language = Device::getLanguage();
    if (language != LanguageType::JAPANESE && language != LanguageType::KOREAN && language != LanguageType::CHINESE)
        return;
    if (LineAt* popup = LineAt::create()) addChild(popup);
}

void TitleScene::sceneTransition(int type) {
    // No duration is given, so input stays off until leave() ends it; both paths below must
    // therefore reach leave().
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    if (!overlay) {
        overlay = BaseLayer::create(Color4B(255, 255, 255, 255));
        overlay->setOpacity(0);
        addChild(overlay);
    }
    // Without the movie the overlay fades to white in 2 s and the scene change continues in white.
    if (skipMovie || !Animator::getInstance()->canShow(MOVIE)) {
        overlay->runAction(Sequence::create(FadeIn::create(2.0f),
                                            CallFunc::create([this, type] { leave(type, Color3B(255, 255, 255)); })));
        return;
    }
    Animator::getInstance()->showMovie(MOVIE, MOVIE_LENGTH);
    name->runAction(FadeOut::create(0.2f));
    // The overlay turns black half a second into the movie, so the title is covered when the movie
    // ends and the change can go on in black.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   overlay->setOpacity(255);
                                   overlay->setColor(Color3B(0, 0, 0));
                               })));
    runAction(Sequence::create(DelayTime::create(MOVIE_LENGTH + 0.5f),
                               CallFunc::create([this, type] { leave(type, Color3B(0, 0, 0)); })));
}

void TitleScene::leave(int type, const Color3B& color) {
    GameManager::getInstance()->endIgnoringInteractionEvents();
    // These three pictures are dropped here; those of the buttons wait for the destructor.
    removePicture(title->getRenderFile());
    removePicture(titleBack->getRenderFile());
    removePicture(name->getRenderFile());
    SceneManager::getInstance()->sceneWithFade(type, 2.0f, color);
}

void TitleScene::localize(ui::Button* button, const std::string& file) {
    // Must come before the load, after which the button would report the new file and the old
    // picture would stay in the cache.
    removePicture(button->getNormalFile());
    // A picture that is not there would leave the button 0 x 0 and untappable: keep its size.
    const Size size = button->getContentSize();
    button->loadTextureNormal(file);
    if (button->getContentSize().width <= 0.0f || button->getContentSize().height <= 0.0f)
        button->setContentSize(size);
}

// Also the way back from the minigame list and the restart question, so it undoes what they hid
// and sets the callbacks afresh on each visit.
void TitleScene::showSelect() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    // The cover would otherwise go on taking taps although it is invisible.
    fade->setTouchEnabled(false);
    minigame->setVisible(false);
    select->setVisible(true);
    select->runAction(FadeIn::create(1.0f));
    name->runAction(FadeOut::create(1.0f));
    titleBack->runAction(FadeIn::create(1.0f));

    const std::string key = SentenceManager::getInstance()->getKey();
    if (key != "Japanese") {
        for (int n = 1; n <= SELECT_COUNT; ++n)
            localize(selectButtons[n - 1], "text_title_select" + std::to_string(n) + "_" + key + ".png");
    }
    setWidgetEvent(selectButtons[0], [this] {
        yesSound();
        select->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] { showRestart(); })));
    });
    setWidgetEvent(selectButtons[1], [this] {
        yesSound();
        // Blocks further taps during the 1 s fade; sceneTransition then holds input off itself.
        GameManager::getInstance()->createTouchBlockLayer(1.0f);
        select->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
                                               // The member is static and may still hold the number
                                               // of a minigame chosen earlier.
                                               GameScene::miniGame = 0;
                                               sceneTransition(SceneManager::GAME);
                                           })));
    });
    setWidgetEvent(selectButtons[2], [this] {
        showMinigame();
        yesSound();
    });
}

void TitleScene::showMinigame() {
    // Covers both halves of the change: 1 s for the select menu to go and 1 s for the list to
    // come.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    select->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
        select->setVisible(false);
        minigame->setVisible(true);
        minigame->runAction(FadeIn::create(1.0f));
        const std::string key = SentenceManager::getInstance()->getKey();
        for (int n = 1; n <= MINIGAME_COUNT; ++n) {
            ui::Button* button = minigameButtons[n - 1];
            if (key != "Japanese")
                localize(button, "text_title_minigame_" + std::to_string(n) + "_" + key + ".png");
            // n is captured by value, so each button keeps its own number: the third one sets
            // miniGame to 3. Both members are set before sceneTransition, which reads skipMovie at
            // once.
            setWidgetEvent(button, [this, n] {
                skipMovie = true;
                GameScene::miniGame = n;
                yesSound();
                sceneTransition(SceneManager::GAME);
            });
        }
        // A missing label is only logged; the close button still gets its callback below.
        if (auto* label = dynamic_cast<ui::Text*>(minigameClose->getChildByName("label"))) {
            label->setString(SentenceManager::getInstance()->getSentence(33));
            label->setFontName(SentenceManager::getInstance()->getFontName());
        } else {
            log("%s: no node \"minigame/close/label\"", Constants::TitleScene::NAME);
        }
        setWidgetEvent(minigameClose, [this] {
            GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
            noSound();
            minigame->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] { showSelect(); })));
        });
    })));
}

void TitleScene::showRestart() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    restart->setVisible(true);
    // Opacity 0 alone does not stop a widget from taking taps, so the faded menu is hidden as
    // well.
    select->setVisible(false);
    restart->runAction(FadeIn::create(1.0f));
    const std::string key = SentenceManager::getInstance()->getKey();
    if (key != "Japanese") {
        localize(restartTitle, "texi_title_restart_" + key + ".png");
        localize(restartYes, "text_yes_" + key + ".png");
        localize(restartNo, "text_no_" + key + ".png");
    }
    setWidgetEvent(restartYes, [this] {
        GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
        yesSound();
        // The data is reset only after a yes and once the panel has faded, but before the
        // transition, so the game scene is built from the cleared progress.
        restart->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
                                                restart->setVisible(false);
                                                ProgressManager::getInstance()->resetAllData();
                                                sceneTransition(SceneManager::GAME);
                                            })));
    });
    setWidgetEvent(restartNo, [this] {
        // Two seconds span this fade-out and the fade-in that showSelect starts.
        GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
        noSound();
        restart->runAction(Sequence::create(FadeOut::create(1.0f), CallFunc::create([this] {
                                                restart->setVisible(false);
                                                showSelect();
                                            })));
    });
}

void TitleScene::setWidgetEvent(ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "TitleScene", FrameworkCommon::TapBlock::IGNORED);
}
