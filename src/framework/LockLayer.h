#pragma once
// The end every lock shares: the entry is tested every frame; while it stands solved the play
// scene's back button takes no touches, and 0.3 s after the last press the lock fires once:
// input is ignored for 1 s, the entry may return to its start, the lock condition is completed,
// input and the header and footer are blocked for blockTime, the success sound plays and, after
// endDelay, the end action runs (by default the lock pops itself, only while it is on top).
//
// A family (BarLock, DigitLock, PressSequenceLock) supplies the entry and its buttons; a lock
// class supplies its numbers and, where it has them, a prerequisite or an end of its own.

#include <string>

#include "data/ProgressManager.h"
#include "framework/ObjectLayer.h"

class LockLayer : public ObjectLayer {
public:
    // Seconds without a press before a solved entry fires.
    static constexpr float ACCEPT_DELAY = 0.3f;
    static constexpr float FIRE_BLOCK = 1.0f;
    static constexpr float DEFAULT_BLOCK_TIME = 2.0f;
    static constexpr float DEFAULT_END_DELAY = 1.0f;

    void update(float dt) override;
    // The lock does nothing of its own when it is shown again.
    void loadLayer() override {}

    // The lock's numbers, set by the class's constructor.
    struct Form {
        // The scene file; its name without ".csb" dresses the bars.
        const char* layerName;
        ProgressManager::ConditionType lockCondition;
        float blockTime = DEFAULT_BLOCK_TIME;
        float endDelay = DEFAULT_END_DELAY;
    };

    ProgressManager::ConditionType lockCondition = 0;
    // True once the lock has fired: a second test in the same frame, or a later one, finds it
    // done, so the end runs once however many presses led to it.
    bool fired = false;

protected:
    explicit LockLayer(const Form& form) : form(form) {}

    // The common start of init: the layer, the scene file, its "front" as the only view and the
    // lock condition. False (logged) when any of it fails.
    bool initLock();
    // The common end of init: the per-frame test, loadLayer, the drift and the bars.
    void finishInit();

    // Whether the entry now equals the answer.
    virtual bool isAnswer() const = 0;
    // A further requirement of the solve; none by default.
    virtual bool prerequisite() const { return true; }
    // What the solve does before it completes the condition: the families put the entry back to
    // its start; a lock may use an item up instead.
    virtual void beforeCondition() {}
    // What follows the solve after endDelay; by default the lock pops itself.
    virtual void endAction();
    // The solve: called once, from update.
    virtual void close();

    // Whether a press may change the entry now: false once the lock condition is complete.
    bool acceptsPress() const;
    // A press was accepted: the idle time starts again.
    void pressed() { time = 0.0f; }
    // The scene file's front view.
    engine::ui::Widget* front() const;
    // The decimal index below a widget's name, checked against the entry's size; -1 (logged
    // with the lock and the name) when it is not one.
    int indexFromName(const engine::Node* node, size_t size) const;
    // The same for a name's number part ("12" of "touch_12"); `name` is what the log shows.
    int indexFromNumber(const std::string& number, const std::string& name, size_t size) const;
    // Pops n layers of the running play scene, only while this lock is on top.
    void popIfTop(int n);
    std::string className() const;

    Form form;
};
