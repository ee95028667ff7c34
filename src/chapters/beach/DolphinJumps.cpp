#include "chapters/beach/DolphinJumps.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

void DolphinJumps::stepFrame(engine::Node* dolphin) {
    int shown = dolphin->getTag();
    for (int n = 1; n <= FRAMES; ++n)
        if (engine::Node* frame = dolphin->getChildByName(std::to_string(n))) frame->setVisible(n - 1 == shown);
    dolphin->setTag(shown + 1);
}

void DolphinJumps::jump(engine::Node* owner, engine::Node* dolphin, const Jump& jump, std::function<void()> then) {
    if (!owner || !dolphin) return;
    dolphin->setTag(0);
    for (int k = 0; k < FRAMES; ++k)
        owner->runAction(engine::Sequence::create(engine::DelayTime::create(jump.frameInterval * static_cast<float>(k)),
                                                  engine::CallFunc::create([dolphin] { stepFrame(dolphin); })));
    if (jump.fadeIn > 0.0f) dolphin->runAction(engine::FadeIn::create(jump.fadeIn));
    dolphin->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(RISE_TIME, engine::Vec2(0, jump.rise)), EASE_RATE),
        engine::DelayTime::create(TOP_HOLD),
        engine::EaseIn::create(engine::MoveBy::create(RISE_TIME, engine::Vec2(0, -jump.rise)), EASE_RATE),
        jump.fadeOut > 0.0f ? engine::FadeOut::create(jump.fadeOut) : nullptr, engine::DelayTime::create(jump.rest),
        then ? engine::CallFunc::create(std::move(then)) : nullptr));
}

void DolphinJumps::together(engine::Node* owner, const std::vector<engine::Node*>& dolphins, const Jump& jump) {
    if (!owner) return;
    for (size_t i = 0; i < dolphins.size(); ++i) {
        engine::Node* dolphin = dolphins[i];
        std::function<void()> then;
        if (i + 1 == dolphins.size()) then = [owner, dolphins, jump] { together(owner, dolphins, jump); };
        owner->runAction(engine::Sequence::create(
            engine::DelayTime::create(START_DELAY),
            engine::CallFunc::create([owner, dolphin, jump, then] { DolphinJumps::jump(owner, dolphin, jump, then); })));
    }
}
