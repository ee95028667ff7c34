#include "framework/GameLayer.h"

#include "data/Condition.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ObjectConstants.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {

const char* const HINT = "hint";
const char* const RESTART = "restart";
const char* const SKIP = "skip";

constexpr float LAYER_WIDTH = 640.0f;
constexpr float LAYER_HEIGHT = 736.0f;
constexpr float TUTORIAL_DELAY = 0.5f;
constexpr float OVERLAY_FADE = 1.0f;
constexpr float PAGE_FADE = 0.5f;
constexpr float SKIP_MARGIN = 20.0f;
constexpr float SKIP_BELOW_HINT = 50.0f;
constexpr float BUTTONS_BELOW_HEADER = 150.0f;
constexpr int OVERLAY_Z_LEAVING = 100;
constexpr int CLEAR_Z = 101;
constexpr float CLEAR_BLOCK = 2.0f;
constexpr float CLEAR_DELAY = 1.0f;
constexpr float CLEAR_FADE = 1.0f;
// Marks a page's fade-out, so that a second tap in the same frame cannot turn the page twice.
constexpr int PAGE_TURN_TAG = 0x7a6e;
// Marks the delayed first showing of the pages, so that a skip before it stops it too.
constexpr int TUTORIAL_START_TAG = 0x7a6f;

}  // namespace

GameLayer::GameLayer() {
    ItemManager::getInstance()->hidden(false);
    MemoManager::getInstance()->memoEnabled = false;
}

GameLayer::~GameLayer() {
    ItemManager::getInstance()->hidden(true);
    MemoManager::getInstance()->memoEnabled = true;
}

bool GameLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, LAYER_WIDTH, LAYER_HEIGHT))) return false;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SPRITE_SHEET);
    bonus = isStoryCleared();
    return true;
}

bool GameLayer::isStoryCleared() { return ProgressManager::isStoryCleared(); }

engine::Node* GameLayer::loadGameScene(const std::string& file) {
    engine::Node* root = loadSceneFile(file);
    if (!root) return nullptr;
    auto* front = findNode<engine::ui::Widget>(root, ObjectConstants::ObjectName::FRONT, file);
    blackOverlay = findNode<engine::ui::ImageView>(root, ObjectConstants::ObjectName::BLACK, file);
    clearLabel = findNode<engine::ui::ImageView>(root, ObjectConstants::ObjectName::CLEAR, file);
    hintButton = dynamic_cast<engine::ui::Widget*>(root->getChildByName(HINT));
    restartButton = dynamic_cast<engine::ui::Widget*>(root->getChildByName(RESTART));
    skipButton = dynamic_cast<engine::ui::Button*>(root->getChildByName(SKIP));
    tutorialPages.clear();
    for (int i = 1;; ++i) {
        std::string name = ObjectConstants::ObjectName::TUTORIAL_ + std::to_string(i);
        auto* page = dynamic_cast<engine::ui::Widget*>(root->getChildByName(name));
        if (!page) break;
        tutorialPages.pushBack(page);
    }
    if (tutorialPages.empty()) {
        engine::log("%s: no node \"%s1\"", file.c_str(), ObjectConstants::ObjectName::TUTORIAL_);
    }
    if (!front || !blackOverlay || !clearLabel || tutorialPages.empty()) return nullptr;
    views.pushBack(front);
    gameRoot = root;
    return root;
}

bool GameLayer::canShowHint() { return false; }
void GameLayer::restart() {}
void GameLayer::incentive() {}

void GameLayer::startTutorial(bool skippable, std::function<void()> callback) {
    if (!blackOverlay || tutorialPages.empty()) {
        engine::log("GameLayer::startTutorial: no overlay or no pages");
        return;
    }
    if (!isStoryCleared()) {
        blackOverlay->setVisible(true);
        auto* start = engine::Sequence::create(engine::DelayTime::create(TUTORIAL_DELAY), engine::CallFunc::create([this] {
            tutorial();
            blackOverlay->runAction(engine::FadeIn::create(OVERLAY_FADE));
            tutorialPages.at(0)->runAction(engine::FadeTo::create(OVERLAY_FADE, 255));
        }));
        start->setTag(TUTORIAL_START_TAG);
        runAction(start);
    }
    if (!skippable) return;
    if (!skipButton) {
        engine::log("GameLayer::startTutorial: a skippable tutorial without a \"skip\" button");
        return;
    }
    auto* sentences = SentenceManager::getInstance();
    const std::string font = sentences->getFontName();
    const std::string title = sentences->getSentence(SKIP_TITLE);
    skipButton->setVisible(!isStoryCleared());
    skipButton->setOpacity(0);
    skipButton->runAction(engine::FadeIn::create(OVERLAY_FADE));
    skipButton->setTitleFontName(font);
    skipButton->setTitleText(title);
    engine::ui::Text* measure = engine::ui::Text::create(title, font, skipButton->getTitleFontSize());
    const float width = measure ? measure->getContentSize().width : 0.0f;
    skipButton->setPositionX(LAYER_WIDTH - width / 2 - SKIP_MARGIN);
    if (hintButton) {
        skipButton->setPositionY(hintButton->getPositionY() - SKIP_BELOW_HINT);
    } else {
        engine::log("GameLayer::startTutorial: no \"hint\" button to place the skip button under");
    }
    setWidgetEvent(skipButton, [this, callback] {
        // A skip within the first 0.5 s would otherwise see the pages come back over a dead overlay.
        stopActionByTag(TUTORIAL_START_TAG);
        blackOverlay->setLocalZOrder(OVERLAY_Z_LEAVING);
        blackOverlay->stopAllActions();
        blackOverlay->runAction(engine::Sequence::create(engine::FadeOut::create(OVERLAY_FADE),
                                                         engine::CallFunc::create([this, callback] {
                                                             blackOverlay->setTouchEnabled(false);
                                                             if (callback) callback();
                                                         })));
        for (engine::ui::Widget* page : tutorialPages) {
            page->stopAllActions();
            page->runAction(engine::FadeOut::create(PAGE_FADE));
        }
        GameManager::getInstance()->createTouchBlockLayer(PAGE_FADE);
        skipButton->runAction(engine::FadeOut::create(PAGE_FADE));
        skipButton->setTouchEnabled(false);
    });
}

void GameLayer::tutorial() { tutorial(nullptr); }

void GameLayer::tutorial(std::function<void()> callback) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(tutorialPages.size())) return;
    engine::ui::Widget* page = tutorialPages.at(static_cast<size_t>(pageIndex));
    if (page->getOpacity() != 255 || page->getActionByTag(PAGE_TURN_TAG)) return;

    auto* turn = engine::Sequence::create(engine::FadeOut::create(PAGE_FADE), engine::CallFunc::create([this, callback] {
        ++pageIndex;
        if (pageIndex < static_cast<int>(tutorialPages.size())) {
            tutorialPages.at(static_cast<size_t>(pageIndex))
                ->runAction(engine::Sequence::create(engine::DelayTime::create(PAGE_FADE),
                                                     engine::FadeIn::create(PAGE_FADE)));
            return;
        }
        if (callback) callback();
        if (skipButton) skipButton->runAction(engine::FadeOut::create(OVERLAY_FADE));
        if (blackOverlay) {
            blackOverlay->setLocalZOrder(OVERLAY_Z_LEAVING);
            blackOverlay->runAction(engine::Sequence::create(
                engine::FadeOut::create(OVERLAY_FADE),
                engine::CallFunc::create([this] { blackOverlay->setTouchEnabled(false); })));
        }
    }));
    turn->setTag(PAGE_TURN_TAG);
    page->runAction(turn);
}

void GameLayer::localize(SentenceManager::SentenceType first) {
    auto* sentences = SentenceManager::getInstance();
    for (size_t i = 0; i < tutorialPages.size(); ++i) {
        auto* label = dynamic_cast<engine::ui::Text*>(tutorialPages.at(i)->getChildByName(ObjectConstants::ObjectName::LABEL));
        if (!label) {
            engine::log("GameLayer::localize: page %zu has no text \"%s\"", i + 1, ObjectConstants::ObjectName::LABEL);
            continue;
        }
        label->setFontName(sentences->getFontName());
        label->setString(sentences->getSentence(first + static_cast<int>(i)));
    }
}

void GameLayer::setupUI() {
    GameScene* game = FrameworkCommon::runningGameScene();
    engine::Node* header = game ? game->header : nullptr;
    if (!header || !header->getParent() || !game->layer) {
        engine::log("GameLayer::setupUI: no play scene header; the buttons keep their places");
        header = nullptr;
    }
    // "Under the header" is meant on the play scene: the buttons sit 150 below the header's y
    // there, which inside the layer node (itself raised by 200) is lower still.
    auto placeUnderHeader = [this, game, header](engine::ui::Widget* button) {
        if (!header || !button->getParent()) return;
        const engine::Vec2 world =
            header->getParent()->convertToWorldSpace(engine::Vec2(0, header->getPositionY() - BUTTONS_BELOW_HEADER));
        // A layer not pushed yet will sit in the layer node; until then its tree's world frame
        // is its own parent's frame.
        const engine::Vec2 target = getParent() ? world : game->layer->convertToNodeSpace(world);
        button->setPositionY(button->getParent()->convertToNodeSpace(target).y);
    };

    if (restartButton) {
        placeUnderHeader(restartButton);
        setWidgetEvent(restartButton, [this] {
            engine::RefPtr<GameLayer> self(this);
            SceneManager::getInstance()->fade([self] {
                // The layer may have been popped while the screen went black.
                if (self->getParent()) self->restart();
            });
        });
    }
    if (hintButton) {
        placeUnderHeader(hintButton);
        setWidgetEvent(hintButton, [this] { incentive(); });
    }
}

void GameLayer::showClearLabel() {
    if (!clearLabel || !blackOverlay) {
        engine::log("GameLayer::showClearLabel: no \"clear\" or no \"black\"");
        return;
    }
    std::string picture = CLEAR_ENGLISH;
    const engine::LanguageType language = engine::Device::getLanguage();
    if (language == engine::LanguageType::CHINESE || language == engine::LanguageType::KOREAN) {
        // A Chinese device without a stored script has no key; it keeps the English picture.
        const std::string key = SentenceManager::getInstance()->getKey();
        if (!key.empty()) picture = "clear" + key + ".png";
    }
    clearLabel->loadTexture(picture);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f);
    GameManager::getInstance()->createTouchBlockLayer(CLEAR_BLOCK);

    clearLabel->runAction(
        engine::Sequence::create(engine::DelayTime::create(CLEAR_DELAY), engine::FadeIn::create(CLEAR_FADE)));
    blackOverlay->setVisible(true);
    blackOverlay->setOpacity(0);
    blackOverlay->runAction(
        engine::Sequence::create(engine::DelayTime::create(CLEAR_DELAY), engine::FadeIn::create(CLEAR_FADE)));
    clearLabel->setLocalZOrder(CLEAR_Z);
}

void GameLayer::close(std::function<void()> callback) {
    engine::RefPtr<GameLayer> keep(this);
    setOpacity(0);
    ObjectLayer::close(std::move(callback));
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(SPRITE_SHEET);
}

void GameLayer::touch(const engine::Vec2&) {}
void GameLayer::touchMoved(const engine::Vec2&) {}
void GameLayer::touchEnded(const engine::Vec2&) {}
void GameLayer::loadLayer() {}
void GameLayer::removeTutorialLayer() {
    for (engine::ui::Widget* page : tutorialPages) page->removeFromParent();
}

void GameLayer::mix() {}
bool GameLayer::canMix() { return false; }

bool GameLayer::startMiniGame(const std::string& file, ProgressManager::ConditionType tutorialCondition,
                              SentenceManager::SentenceType firstPage, bool startsTutorial,
                              std::function<void()> afterLastPage) {
    if (!loadGameScene(file)) return false;
    setWidgetEvent(blackOverlay, [this, tutorialCondition, afterLastPage] {
        tutorial([tutorialCondition, afterLastPage] {
            ProgressManager::getInstance()->complateCondition(tutorialCondition);
            if (afterLastPage) afterLastPage();
        });
    });
    localize(firstPage);
    setupUI();
    if (startsTutorial) {
        startTutorial(ProgressManager::isComplete(tutorialCondition), {});
    }
    return true;
}

bool GameLayer::isHintButtonShown() const { return hintButton && hintButton->isVisible(); }
