#pragma once
// The steps whose last record follows the item's use after a sequence that takes no input,
// finished at the next start from what reached the disk when the app ended inside the sequence.
// The play scene asks when it starts the story or the bonus stage (not a mini-game replay):
// `finishRecords` before it chooses the room, `resume` once the room is built.

class GameScene;

class UnfinishedSteps {
public:
    // The records themselves: the remote's batteries (2129, with both batteries used) and the
    // bus's departure (2115, which the bus stop records when the fade after the pumped tire pushes
    // it, 7.6 s after the pump's use).
    static void finishRecords();
    // Whether this start plays a sequence again: the story's ending (the ring used, the story not
    // cleared) or the bonus stage's end (all ten collectibles found). False for a mini-game replay.
    static bool pending();
    // Plays it on the scene: the host's hand pushed and its ending run from the ring laid in, or
    // the stage ended into the clear scene, which resets it. False when none is pending.
    static bool resume(GameScene& scene);

private:
    static bool endingPending();
    static bool stageEndPending();
};
