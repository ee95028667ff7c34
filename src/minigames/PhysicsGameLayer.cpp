/*
 * Carries the common frame of physics mini-games built from numbered level files: stored progress,
 * level loading, the level panel, the retry and card transitions, and leaving the game.
 * findLevelNodes has to succeed before the select and skip buttons are bound or the strokes
 * removed, because those methods use the found nodes untested. The playing flag marks a running
 * attempt: the first decisive contact or stopAttempt clears it, and the level panel offers its
 * close button only while it is set. The bonus flag separates free level choice from the story
 * run, which has the skip button, records its condition and may warn of a full inventory.
 */
#include "minigames/PhysicsGameLayer.h"

#include <algorithm>
#include <utility>

#include "data/Condition.h"
#include "data/Constants.h"
#include "data/ItemManager.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/SceneReader.h"
#include "engine/io/UserDefault.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

namespace {

// These names are looked up in the scene files, so a node renamed there has to be renamed here
// too.
const char* const ROOT = "root";
const char* const CLOSE = "close";
const char* const BASE = "base";
const char* const LEVEL = "level";
const char* const RETRY = "retry";
const char* const SELECT = "select";
const char* const GAME_SKIP = "gameSkip";

// Removals of one tag at the most: a stroke never has more pieces.
constexpr int REMOVE_PER_TAG = 10000;

constexpr float CARD_FADE = 1.0f;
constexpr float CARD_EASE_RATE = 2.0f;
constexpr float RETRY_DELAY = 1.5f;
constexpr float RETRY_FADE = 0.5f;
constexpr int RETRY_Z = 100;

const engine::Color3B LIVE_BUTTON = engine::Color3B::WHITE;
const engine::Color3B DEAD_BUTTON = engine::Color3B::GRAY;

}  // namespace

PhysicsGameLayer::PhysicsGameLayer(std::string key, std::string prefix)
    : levelKey(std::move(key)), levelFilePrefix(std::move(prefix)) {}

engine::Node* PhysicsGameLayer::nodeOf(const engine::PhysicsShape* shape) {
    if (!shape || !shape->getBody()) return nullptr;
    return shape->getBody()->getNode();
}

// A node without a body gives 0, which matches no category mask.
int PhysicsGameLayer::categoryOf(const engine::Node* node) {
    if (!node || !node->getPhysicsBody()) return 0;
    return node->getPhysicsBody()->getCategoryBitmask();
}

// The mask may join several categories: 6 finds a node of category 2 or of category 4. Shape A is
// tried first, so its node wins when both match; null means neither did.
engine::Node* PhysicsGameLayer::nodeWithCategory(const engine::PhysicsContact& contact, int categories) {
    for (engine::Node* node : {nodeOf(contact.getShapeA()), nodeOf(contact.getShapeB())}) {
        if (node && (categoryOf(node) & categories) != 0) return node;
    }
    return nullptr;
}

// Reads without writing, so a key never saved gives 0 here; readStoredLevel is the one that turns
// this into 1.
int PhysicsGameLayer::getStoredLevel() const { return engine::UserDefault::getInstance().getIntegerForKey(levelKey); }

// The inner max keeps the upper bound from falling below 1, since std::clamp needs ordered bounds.
// With maxLevel 20, level 21 builds 20; with maxLevel 0 the result is 1.
int PhysicsGameLayer::getBuildLevel() const { return std::clamp(level, 1, std::max(1, maxLevel)); }

int PhysicsGameLayer::readStoredLevel() {
    int stored = getStoredLevel();
    // Zero stands for no progress yet. Level 1 is saved at once, so later plain reads of the key
    // see 1 as well.
    if (stored == 0) {
        auto& store = engine::UserDefault::getInstance();
        store.setIntegerForKey(levelKey, 1);
        store.flush();
        stored = 1;
    }
    return stored;
}

// Solving the last level stores a number one past it: after level 20 of 20 the value is 21. A
// panel given that number as unlocked then marks level 20 as solved, because its marks need n <
// unlocked.
void PhysicsGameLayer::saveSolvedLevel() { saveSolvedLevel(getBuildLevel() + 1); }

void PhysicsGameLayer::saveSolvedLevel(int unlocked) {
    auto& store = engine::UserDefault::getInstance();
    // Progress never falls when an old level is replayed: with 7 stored, solving level 3 offers 4
    // and 7 stays.
    store.setIntegerForKey(levelKey, std::max(getStoredLevel(), unlocked));
    store.flush();
}

// Lets one contact decide an attempt. The first call gets true and clears the flag, so further
// contacts, even in the same physics step, get false until playing is set again.
bool PhysicsGameLayer::takeDecisiveContact() {
    if (!playing) return false;
    playing = false;
    return true;
}

// The skip button is null until findLevelNodes has run, hence the test before asking for its
// visibility.
bool PhysicsGameLayer::canShowHint() { return isHintButtonShown() || (gameSkip && gameSkip->isVisible()); }

void PhysicsGameLayer::showAlart() {}
void PhysicsGameLayer::startAnimation() {}
bool PhysicsGameLayer::isCorrect() { return false; }

// Clearing playing makes late contacts count for nothing. Only board steps running on this layer
// are stopped; steps put on other nodes need their own stopBoardSteps call.
void PhysicsGameLayer::stopAttempt() {
    playing = false;
    unscheduleUpdate();
    MiniGameHelper::stopBoardSteps({this});
}

// The pieces of one stroke share its number as their tag, and removeChildByTag takes one child at
// a time, so the inner loop repeats until the tag is gone. With strokeCount 3, tags 0, 1 and 2 are
// cleared. Other direct children of base with a tag in that range would go too.
void PhysicsGameLayer::removeAll() {
    for (int k = 0; k < strokeCount; ++k) {
        for (int i = 0; i < REMOVE_PER_TAG && base->getChildByTag(k); ++i) base->removeChildByTag(k);
    }
    strokeCount = 0;
}

bool PhysicsGameLayer::findLevelNodes(const char* layerFile) {
    base = findNode<engine::Node>(gameRoot, BASE, layerFile);
    levelPanel = findNode<engine::ui::Widget>(gameRoot, LEVEL, layerFile);
    retry = findNode<engine::ui::Widget>(gameRoot, RETRY, layerFile);
    select = findNode<engine::ui::Widget>(gameRoot, SELECT, layerFile);
    gameSkip = findNode<engine::ui::Widget>(gameRoot, GAME_SKIP, layerFile);
    auto* retryLabel =
        findNode<engine::ui::Text>(gameRoot, std::string(RETRY) + "/" + ObjectConstants::ObjectName::LABEL, layerFile);
    // Every lookup has been made by now, so after a false return some members may be set and
    // others null; the caller must not go on to bind them.
    if (!base || !levelPanel || !retry || !select || !gameSkip || !retryLabel) return false;
    auto* sentences = SentenceManager::getInstance();
    retryLabel->setFontName(sentences->getFontName());
    retryLabel->setString(sentences->getSentence(RETRY_CAPTION));
    return true;
}

std::string PhysicsGameLayer::levelFile(int n) const { return levelFilePrefix + std::to_string(n) + ".csb"; }

engine::Node* PhysicsGameLayer::loadLevel(engine::Node* holder, int n, const char* dropped) {
    if (!holder) return nullptr;
    // The old level goes before the new file is read, so a failed load leaves the holder without a
    // level.
    if (engine::Node* old = holder->getChildByName(ROOT)) old->removeFromParent();
    const std::string file = levelFile(n);
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("%s: level %d cannot be built without its scene file", file.c_str(), n);
        return nullptr;
    }
    // The next call finds this level by the name, so without it levels would pile up in the
    // holder.
    root->setName(ROOT);
    holder->addChild(root);
    if (dropped) {
        // Only a direct child of the level root is looked for, and a level without it loads
        // unchanged.
        if (engine::Node* child = root->getChildByName(dropped)) child->removeFromParent();
    }
    return root;
}

// Solved levels carry a mark and open ones can be tapped. With unlocked 4, buttons 1 to 3 are
// marked, 1 to 4 are live, and 5 onwards are grey and dead.
void PhysicsGameLayer::showLevelPanel(engine::ui::Widget* panel, int count, int unlocked,
                                      std::function<void(int)> choose) {
    if (!panel) return;
    panel->setVisible(true);
    auto* sentences = SentenceManager::getInstance();
    const std::string font = sentences->getFontName();
    if (auto* close = dynamic_cast<engine::ui::Widget*>(panel->getChildByName(CLOSE))) {
        if (auto* label = dynamic_cast<engine::ui::Text*>(close->getChildByName(ObjectConstants::ObjectName::LABEL))) {
            label->setString(sentences->getSentence(CLOSE_CAPTION));
            label->setFontName(font);
        }
        // Closing returns to the attempt under the panel, so the button is offered only while one
        // is running.
        close->setVisible(playing);
        setWidgetEvent(close, [panel] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, PANEL_VOLUME);
            panel->setVisible(false);
        });
    } else {
        engine::log("%s: the level panel has no \"%s\"", levelKey.c_str(), CLOSE);
    }
    for (int n = 1; n <= count; ++n) {
        auto* button = dynamic_cast<engine::ui::Button*>(panel->getChildByName(std::to_string(n)));
        if (!button) {
            engine::log("%s: the level panel has no button \"%d\"", levelKey.c_str(), n);
            // A missing button costs only its own level; the remaining ones are still set up.
            continue;
        }
        if (engine::Node* mark = button->getChildByName(ObjectConstants::ObjectName::LABEL)) mark->setVisible(n < unlocked);
        const bool live = n <= unlocked;
        button->setColor(live ? LIVE_BUTTON : DEAD_BUTTON);
        button->setTouchEnabled(live);
        button->setTitleText(std::to_string(n));
        setWidgetEvent(button, [this, panel, choose, n] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, PANEL_VOLUME);
            panel->setVisible(false);
            // The old attempt ends before the choice is passed on, so its delayed steps cannot act
            // on the level that choose builds.
            stopAttempt();
            if (choose) choose(n);
        });
    }
}

void PhysicsGameLayer::bindRetry(engine::ui::Widget* button) {
    if (!button) return;
    setWidgetEvent(button, [this, button] {
        restart();
        // Undoes what showRetry turned on. The button stays visible but transparent, so its touch
        // must go off too, or an unseen button would still restart the game.
        button->setTouchEnabled(false);
        button->setOpacity(0);
        blackOverlay->setOpacity(0);
        blackOverlay->setVisible(false);
    });
}

// The overlay takes touch at once, while the button becomes touchable only after 1.5 s of waiting
// and 0.5 s of fading. Earlier actions are stopped first so that two fades do not run against each
// other. With a null button only the overlay appears.
void PhysicsGameLayer::showRetry(engine::ui::Widget* button) {
    blackOverlay->stopAllActions();
    blackOverlay->setVisible(true);
    blackOverlay->setTouchEnabled(true);
    blackOverlay->runAction(
        engine::Sequence::create(engine::DelayTime::create(RETRY_DELAY), engine::FadeIn::create(RETRY_FADE)));
    if (!button) return;
    button->stopAllActions();
    button->setOpacity(0);
    button->setVisible(true);
    button->setLocalZOrder(RETRY_Z);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(RETRY_DELAY),
                                              engine::FadeIn::create(RETRY_FADE),
                                              engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
}

// Select shows in bonus play and skip in the story, so once both are bound exactly one is visible.
// The flag is read at binding, and a later change needs a new call. openPanel is called untested
// and must hold a function.
void PhysicsGameLayer::bindSelect(float y, std::function<void()> openPanel) {
    select->setPositionY(y);
    select->setVisible(bonus);
    setWidgetEvent(select, [openPanel = std::move(openPanel)] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, PANEL_VOLUME);
        openPanel();
    });
}

void PhysicsGameLayer::bindSkip(float y, std::function<void()> onYes) {
    gameSkip->setPositionY(y);
    gameSkip->setVisible(!bonus);
    setWidgetEvent(gameSkip, [this, onYes = std::move(onYes)] { showSkipDialog(onYes); });
}

// Fades a card in, waits for a tap, fades it out and then calls onGone, which must hold a
// function. With a delay of 0.5 the card takes touch after 1.5 s. Its opacity and touch state
// before that are left to the caller.
void PhysicsGameLayer::showCard(engine::ui::Widget* card, float delay, SentenceManager::SentenceType sentence,
                                std::function<void()> onGone) {
    // The delay is left out when there is none, so that the fade starts on this frame.
    card->runAction(engine::Sequence::createWithActions(
        {delay > 0 ? engine::DelayTime::create(delay) : nullptr,
         engine::EaseInOut::create(engine::FadeIn::create(CARD_FADE), CARD_EASE_RATE),
         engine::CallFunc::create([card] { card->setTouchEnabled(true); })}));
    if (auto* label = dynamic_cast<engine::ui::Text*>(card->getChildByName(ObjectConstants::ObjectName::LABEL))) {
        auto* sentences = SentenceManager::getInstance();
        label->setFontName(sentences->getFontName());
        label->setString(sentences->getSentence(sentence));
    }
    setWidgetEvent(card, [card, onGone = std::move(onGone)] {
        // Touch goes off before the fade, so a second tap cannot start another one and run onGone
        // twice.
        card->setTouchEnabled(false);
        card->runAction(engine::Sequence::create(
            engine::EaseInOut::create(engine::FadeOut::create(CARD_FADE), CARD_EASE_RATE),
            engine::CallFunc::create([card, onGone] {
                // The card leaves its parent first, so onGone works on a scene without it.
                card->removeFromParent();
                onGone();
            })));
    });
}

void PhysicsGameLayer::showSkipDialog(std::function<void()> onYes) { MiniGameHelper::showSkipDialog(std::move(onYes)); }

void PhysicsGameLayer::recordStorySolve(ProgressManager::ConditionType solved) {
    if (!bonus) ProgressManager::getInstance()->complateCondition(solved);
}

void PhysicsGameLayer::closeStory() {
    // Input comes back before the warning is shown, since that dialog has a button to press.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (!bonus) {
        // Bonus play skips this check. The warning appears only when the count equals the limit
        // exactly.
        if (ItemManager::getInstance()->getCurrentItemCount() == FULL_INVENTORY) {
            if (FrameLayer* dialog = FrameLayer::createWithText(
                    FrameLayer::ONE_BUTTON, SentenceManager::getInstance()->getSentence(INVENTORY_FULL),
                    FrameLayer::fileName::WARNING)) {
                dialog->show();
            }
        }
    }
    if (auto* game = FrameworkCommon::runningGameScene()) {
        game->removeObjectLayerIfTop(this);
    } else {
        engine::log("%s: no play scene to leave", levelKey.c_str());
    }
}

// A hint button no longer shown counts as a used hint, so this must run before anything changes
// that button. The mark uses the raw level, not the clamped one that saveSolvedLevel starts from.
// Without flush the marks wait for a later flush of the store.
void PhysicsGameLayer::writeClearKeys(bool flush) {
    MiniGameHelper::writeClearMarks(level, !isHintButtonShown());
    if (flush) engine::UserDefault::getInstance().flush();
}

void PhysicsGameLayer::showParticle(const engine::Vec2& point) { MiniGameHelper::showParticle(this, point); }

// The edges count as inside, so a point at x 0 or exactly at the design width is on screen.
bool PhysicsGameLayer::onScreen(const engine::Vec2& point) {
    return point.x >= 0 && point.x <= FrameworkCommon::DESIGN_WIDTH && point.y >= 0 &&
           point.y <= FrameworkCommon::DESIGN_HEIGHT;
}

void PhysicsGameLayer::rebuildBehindFade(std::function<void()> build) {
    blackOverlay->setTouchEnabled(false);
    // The fade calls back later, when the layer may have been popped. The reference keeps the
    // object valid until then, and the parent test skips the build if it has left the scene.
    engine::RefPtr<PhysicsGameLayer> self(this);
    SceneManager::getInstance()->fade([self, build = std::move(build)] {
        if (self->getParent()) build();
    });
}

// Stretches the touch away from the centre to match a scaled view: an offset d becomes d * (1 + (1
// - scale) * factor). With scale 0.8 and factor 1, a point 100 right of the centre lands 120 right
// of it. Scale 1 or factor 0 changes nothing.
engine::Vec2 PhysicsGameLayer::convertTouch(const engine::Vec2& point, float scale, float factor) {
    return engine::Vec2(point.x - (CENTRE_X - point.x) * (1.0f - scale) * factor,
                        point.y - (CENTRE_Y - point.y) * (1.0f - scale) * factor);
}
