#include "framework/FrameworkCommon.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

bool FrameworkCommon::isJapanese() { return engine::Device::getLanguage() == engine::LanguageType::JAPANESE; }

engine::ActionInterval* FrameworkCommon::easeInOut(engine::ActionInterval* action) {
    return engine::EaseInOut::create(action, EASE_RATE);
}

GameScene* FrameworkCommon::runningGameScene() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
}

void FrameworkCommon::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback, const char* owner,
                                     TapBlock block) {
    if (!widget) {
        engine::log("%s::setWidgetEvent: no widget", owner);
        return;
    }
    const bool honourBlock = block == TapBlock::HONOURED;
    widget->addTouchEventListener([callback = std::move(callback), honourBlock](engine::Ref*,
                                                                                engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        if (honourBlock && GameManager::isTouch) return;
        if (callback) callback();
    });
}
