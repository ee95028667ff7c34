#pragma once
// Runs actions together; lasts as long as the longest. Each finishes (exact end value) at its
// own duration.

#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <typename... Actions>
        requires(sizeof...(Actions) > 0 &&
                 (std::is_convertible_v<Actions, FiniteTimeAction*> && ...))
    static Spawn* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateElapsed(double time) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

}  // namespace engine
