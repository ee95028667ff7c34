#pragma once
// Runs actions one after the other. An instant action fires on the step at which the time
// before it has passed; several may fire in one step, in order. Stopping the sequence (or its
// node) from inside one of its callbacks ends it there.
//
//   Sequence::create(DelayTime::create(0.7f), CallFunc::create(f))   // null arguments are skipped

#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <typename... Actions>
        requires(sizeof...(Actions) > 0 &&
                 (std::is_convertible_v<Actions, FiniteTimeAction*> && ...))
    static Sequence* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    // Null entries are skipped; none left logs and gives null.
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateElapsed(double time) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> _actions;
    std::vector<double> _starts;  // start time of each action
    size_t _current = 0;          // the first action not finished
    bool _currentStarted = false;
};

}  // namespace engine
