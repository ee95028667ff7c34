#include "chapters/beach/DolphinJumps.h"

#include <string>

#include "engine/actions/Actions.h"

void DolphinJumps::frameStep(engine::Node* dolphin) {
    for (int n = 1; n <= FRAMES; ++n)
        if (engine::Node* frame = dolphin->getChildByName(std::to_string(n))) frame->setVisible(n - 1 == dolphin->getTag());
    dolphin->setTag(dolphin->getTag() + 1);
}

void DolphinJumps::jump(engine::Node* runner, engine::Node* dolphin, const Spec& spec, std::function<void()> done) {
    dolphin->setTag(0);
    for (int k = 0; k < FRAMES; ++k)
        runner->runAction(engine::Sequence::create(engine::DelayTime::create(spec.frameInterval * static_cast<float>(k)),
                                                   engine::CallFunc::create([dolphin] { frameStep(dolphin); })));
    if (spec.fadeIn > 0.0f) dolphin->runAction(engine::FadeIn::create(spec.fadeIn));
    engine::Vector<engine::FiniteTimeAction*> path;
    path.pushBack(engine::EaseIn::create(engine::MoveBy::create(spec.moveTime, engine::Vec2(0, spec.rise)), EASE_RATE));
    path.pushBack(engine::DelayTime::create(spec.hold));
    path.pushBack(engine::EaseIn::create(engine::MoveBy::create(spec.moveTime, engine::Vec2(0, -spec.rise)), EASE_RATE));
    if (spec.fadeOut > 0.0f) path.pushBack(engine::FadeOut::create(spec.fadeOut));
    path.pushBack(engine::DelayTime::create(spec.rest));
    if (done) path.pushBack(engine::CallFunc::create(std::move(done)));
    dolphin->runAction(engine::Sequence::create(path));
}

void DolphinJumps::together(engine::Node* runner, const std::vector<engine::Node*>& dolphins, const Spec& spec) {
    for (size_t i = 0; i < dolphins.size(); ++i) {
        engine::Node* dolphin = dolphins[i];
        const bool last = i + 1 == dolphins.size();
        runner->runAction(engine::Sequence::create(
            engine::DelayTime::create(spec.startDelay), engine::CallFunc::create([runner, dolphin, dolphins, spec, last] {
                std::function<void()> again;
                if (last) again = [runner, dolphins, spec] { together(runner, dolphins, spec); };
                jump(runner, dolphin, spec, std::move(again));
            })));
    }
}
