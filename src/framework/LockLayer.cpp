/*
 * Drives a lock from loading to leaving the stack. initLock loads the view and the condition, then
 * finishInit starts the per-frame update, which polls isAnswer instead of waiting for a press.
 * Once the answer holds, close completes the condition, and after form.endDelay endAction pops the
 * layer.
 */
#include "framework/LockLayer.h"

#include "data/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

bool LockLayer::initLock() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(form.layerName, {"front"}, false)) return false;
    lockCondition = form.lockCondition;
    // Named after its class, so that a script or a tree dump finds the lock by name.
    setName(className());
    return true;
}

void LockLayer::finishInit() {
    scheduleUpdate();
    loadLayer();
    show();
    adjusumentBarSize(className());
}

std::string LockLayer::className() const {
    std::string name = form.layerName;
    const std::string suffix = ".csb";
    // "Door.csb" becomes "Door"; a name that is just ".csb", or has another ending, stays whole.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

engine::ui::Widget* LockLayer::front() const { return views.empty() ? nullptr : views.at(0); }

bool LockLayer::acceptsPress() const { return !ProgressManager::isComplete(lockCondition); }

int LockLayer::indexFromName(const engine::Node* node, size_t size) const {
    const std::string name = node ? node->getName() : std::string();
    return indexFromNumber(name, name, size);
}

int LockLayer::indexFromNumber(const std::string& number, const std::string& name, size_t size) const {
    // At most five digits, which keeps the conversion within int range.
    bool digits = !number.empty() && number.size() < 6;
    for (char c : number) digits = digits && c >= '0' && c <= '9';
    // Names count from 1, indexes from 0: of 4 buttons, "3" gives 2, while "0" gives -1 and "5"
    // gives 4, both refused.
    int index = digits ? Vesk::Common::stoi(number) - 1 : -1;
    if (index < 0 || static_cast<size_t>(index) >= size) {
        engine::log("%s: a press on \"%s\", which names no button of %zu; ignored", className().c_str(),
                    name.c_str(), size);
        return -1;
    }
    return index;
}

void LockLayer::update(float dt) {
    time += dt;
    if (fired) return;
    // A condition that is already complete makes this false, so a solved lock opened again doesn't
    // fire a second time.
    bool solved = isAnswer() && !ProgressManager::isComplete(lockCondition) && prerequisite();
    auto* game = GameManager::getInstance();
    // Scene touches stop in the first frame with the right answer, even before ACCEPT_DELAY has
    // passed, and return if the answer no longer holds.
    game->setGameSceneTouchEnabled(!solved);
    if (time > ACCEPT_DELAY && solved) {
        fired = true;
        game->beginIgnoringInteractionEvents(FIRE_BLOCK);
        unscheduleUpdate();
        // update won't run again to restore touches, so they are switched back on here, with the
        // input block from above already started.
        game->setGameSceneTouchEnabled(true);
        close();
    }
}

void LockLayer::close() {
    // Runs while the condition is still incomplete; from the next line on, acceptsPress refuses
    // presses.
    beforeCondition();
    ProgressManager::getInstance()->complateCondition(lockCondition);
    auto* game = GameManager::getInstance();
    game->createTouchBlockLayer(form.blockTime);
    game->hiddenButtons(form.blockTime);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    runAction(engine::Sequence::create(engine::DelayTime::create(form.endDelay),
                                       engine::CallFunc::create([this] { endAction(); })));
}

void LockLayer::endAction() { popIfTop(1); }

void LockLayer::popIfTop(int n) {
    GameScene* game = FrameworkCommon::runningGameScene();
    // Something may have been pushed during the delay; popping n layers then would remove the
    // wrong ones.
    if (!game || game->getCurrentObjectLayer() != this) {
        engine::log("%s: no longer on top; the lock leaves the stack as it is", className().c_str());
        return;
    }
    game->removeObjectLayer(n);
}
