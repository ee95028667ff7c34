/*
 * Plays dolphin jumps from timed actions. jump() puts the frame steps on the runner and the
 * movement on the dolphin, two timelines that start together but do not wait for each other.
 * together() repeats the cycle by passing itself on as the last dolphin's `done`.
 */
#include "chapters/beach/DolphinJumps.h"

#include <string>

#include "engine/actions/Actions.h"

void DolphinJumps::frameStep(engine::Node* dolphin) {
    // Children count from 1 and the tag from 0: tag 0 shows "1", tag 5 shows "6", and a call at
    // tag 6 would hide all six.
    for (int n = 1; n <= FRAMES; ++n)
        if (engine::Node* frame = dolphin->getChildByName(std::to_string(n))) frame->setVisible(n - 1 == dolphin->getTag());
    dolphin->setTag(dolphin->getTag() + 1);
}

void DolphinJumps::jump(engine::Node* runner, engine::Node* dolphin, const Form& form, std::function<void()> done) {
    dolphin->setTag(0);
    // Steps fall at 0 to 5 intervals. They must all run before the next jump resets the tag, or a
    // late one would advance the new jump's frames.
    for (int k = 0; k < FRAMES; ++k)
        runner->runAction(engine::Sequence::create(engine::DelayTime::create(form.frameInterval * static_cast<float>(k)),
                                                   engine::CallFunc::create([dolphin] { frameStep(dolphin); })));
    // Runs alongside the rise, while the fade out waits for the fall to end.
    if (form.fadeIn > 0.0f) dolphin->runAction(engine::FadeIn::create(form.fadeIn));
    engine::Vector<engine::FiniteTimeAction*> path;
    path.pushBack(engine::EaseIn::create(engine::MoveBy::create(form.moveTime, engine::Vec2(0, form.rise)), EASE_RATE));
    path.pushBack(engine::DelayTime::create(form.hold));
    path.pushBack(engine::EaseIn::create(engine::MoveBy::create(form.moveTime, engine::Vec2(0, -form.rise)), EASE_RATE));
    if (form.fadeOut > 0.0f) path.pushBack(engine::FadeOut::create(form.fadeOut));
    path.pushBack(engine::DelayTime::create(form.rest));
    // With the default times and no fade out, this comes after 1.2 + 0.2 + 1.2 + 1.0 = 3.6 s.
    if (done) path.pushBack(engine::CallFunc::create(std::move(done)));
    dolphin->runAction(engine::Sequence::create(path));
}

void DolphinJumps::together(engine::Node* runner, const std::vector<engine::Node*>& dolphins, const Form& form) {
    for (size_t i = 0; i < dolphins.size(); ++i) {
        engine::Node* dolphin = dolphins[i];
        const bool last = i + 1 == dolphins.size();
        runner->runAction(engine::Sequence::create(
            engine::DelayTime::create(form.startDelay), engine::CallFunc::create([runner, dolphin, dolphins, form, last] {
                std::function<void()> again;
                // Just one dolphin restarts the cycle; if each did, three dolphins would start
                // three cycles, then nine. An empty list starts nothing.
                if (last) again = [runner, dolphins, form] { together(runner, dolphins, form); };
                jump(runner, dolphin, form, std::move(again));
            })));
    }
}
