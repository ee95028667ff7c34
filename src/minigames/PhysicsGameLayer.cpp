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
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

namespace {

const char* const ROOT = "root";
const char* const CLOSE = "close";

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

int PhysicsGameLayer::categoryOf(const engine::Node* node) {
    if (!node || !node->getPhysicsBody()) return 0;
    return node->getPhysicsBody()->getCategoryBitmask();
}

engine::Node* PhysicsGameLayer::nodeWithCategory(const engine::PhysicsContact& contact, int categories) {
    for (engine::Node* node : {nodeOf(contact.getShapeA()), nodeOf(contact.getShapeB())}) {
        if (node && (categoryOf(node) & categories) != 0) return node;
    }
    return nullptr;
}

int PhysicsGameLayer::getStoredLevel() const { return engine::UserDefault::getInstance().getIntegerForKey(levelKey); }

int PhysicsGameLayer::getBuildLevel() const { return std::clamp(level, 1, std::max(1, maxLevel)); }

int PhysicsGameLayer::readStoredLevel() {
    int stored = getStoredLevel();
    if (stored == 0) {
        auto& store = engine::UserDefault::getInstance();
        store.setIntegerForKey(levelKey, 1);
        store.flush();
        stored = 1;
    }
    return stored;
}

void PhysicsGameLayer::saveSolvedLevel() { saveSolvedLevel(getBuildLevel() + 1); }

void PhysicsGameLayer::saveSolvedLevel(int unlocked) {
    auto& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(levelKey, std::max(getStoredLevel(), unlocked));
    store.flush();
}

bool PhysicsGameLayer::takeDecisiveContact() {
    if (!playing) return false;
    playing = false;
    return true;
}

std::string PhysicsGameLayer::levelFile(int n) const { return levelFilePrefix + std::to_string(n) + ".csb"; }

engine::Node* PhysicsGameLayer::loadLevel(engine::Node* holder, int n, const char* dropped) {
    if (!holder) return nullptr;
    if (engine::Node* old = holder->getChildByName(ROOT)) old->removeFromParent();
    const std::string file = levelFile(n);
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("%s: level %d cannot be built without its scene file", file.c_str(), n);
        return nullptr;
    }
    root->setName(ROOT);
    holder->addChild(root);
    if (dropped) {
        if (engine::Node* child = root->getChildByName(dropped)) child->removeFromParent();
    }
    return root;
}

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
            continue;
        }
        if (engine::Node* mark = button->getChildByName(ObjectConstants::ObjectName::LABEL)) mark->setVisible(n < unlocked);
        const bool live = n <= unlocked;
        button->setColor(live ? LIVE_BUTTON : DEAD_BUTTON);
        button->setTouchEnabled(live);
        button->setTitleText(std::to_string(n));
        setWidgetEvent(button, [panel, choose, n] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, PANEL_VOLUME);
            panel->setVisible(false);
            if (choose) choose(n);
        });
    }
}

void PhysicsGameLayer::bindRetry(engine::ui::Widget* retry) {
    if (!retry) return;
    setWidgetEvent(retry, [this, retry] {
        restart();
        retry->setTouchEnabled(false);
        retry->setOpacity(0);
        blackOverlay->setOpacity(0);
        blackOverlay->setVisible(false);
    });
}

void PhysicsGameLayer::showRetry(engine::ui::Widget* retry) {
    blackOverlay->stopAllActions();
    blackOverlay->setVisible(true);
    blackOverlay->setTouchEnabled(true);
    blackOverlay->runAction(
        engine::Sequence::create(engine::DelayTime::create(RETRY_DELAY), engine::FadeIn::create(RETRY_FADE)));
    if (!retry) return;
    retry->stopAllActions();
    retry->setOpacity(0);
    retry->setVisible(true);
    retry->setLocalZOrder(RETRY_Z);
    retry->runAction(engine::Sequence::create(engine::DelayTime::create(RETRY_DELAY),
                                              engine::FadeIn::create(RETRY_FADE),
                                              engine::CallFunc::create([retry] { retry->setTouchEnabled(true); })));
}

void PhysicsGameLayer::showSkipDialog(std::function<void()> onYes) { MiniGameHelper::showSkipDialog(std::move(onYes)); }

void PhysicsGameLayer::closeStory(ProgressManager::ConditionType solved) {
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (!bonus) {
        ProgressManager::getInstance()->complateCondition(solved);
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

void PhysicsGameLayer::writeClearKeys(bool flush) {
    MiniGameHelper::writeClearMarks(level, !isHintButtonShown());
    if (flush) engine::UserDefault::getInstance().flush();
}

void PhysicsGameLayer::showParticle(const engine::Vec2& point) { MiniGameHelper::showParticle(this, point); }

engine::Vec2 PhysicsGameLayer::convertTouch(const engine::Vec2& point, float scale, float factor) {
    return engine::Vec2(point.x - (CENTRE_X - point.x) * (1.0f - scale) * factor,
                        point.y - (CENTRE_Y - point.y) * (1.0f - scale) * factor);
}
