#pragma once
// Conditions (numbered story steps from 2001), the choice of the current hint, giving a hint,
// and the two resets: a new game and the bonus stage's replay.

#include <string>

#include "data/Condition.h"
#include "data/Hint.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class ProgressManager : public engine::Ref {
public:
    // Condition id from 2001; row id − 2001 of the condition table.
    using ConditionType = int;

    static ProgressManager* getInstance();
    static void destroyInstance();

    // Element t − 2001; outside the list the id is logged and a record made from it returned.
    Condition* getCondition(ConditionType t);
    // Completes the condition and saves every loaded table before returning.
    void complateCondition(ConditionType t);

    // The first hint (in table order, substitutes 3036, 3037, 3039 left out) none of whose
    // conditions holds, refined by changeHint; the last hint when every one is passed; null when
    // the table holds no candidate. Autoreleased.
    Hint* getHint();
    Hint* changeHint(Hint* hint);

    // Only on the play scene (logged and ignored elsewhere): the top layer's own hint when it has
    // one, else the current hint marked given, shown and saved.
    void provideIncentive();
    void resetAllData();
    void resetGingerBread();

    // The one home of the short progress questions the game asks everywhere.
    static bool isComplete(ConditionType condition);
    static bool isStoryCleared();
    static bool isGot(int item);
    static bool isUsed(int item);
    // Got and not yet used: in the bar.
    static bool isHeld(int item);

protected:
    static ProgressManager* create();
    bool init();

private:
    ProgressManager() = default;

    engine::Vector<Condition*> conditions;
    bool itemFullFlg = false;
};
