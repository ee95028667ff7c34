#pragma once
// The one place that fills DataHooks: the framework's answers to the data managers' upward
// calls (the play scene's inventory bar, the hint view, the memo pad, the layer's own hint, the
// script dialog, scene checks, the store's place and vibration). Every hook looks up the running
// scene when it is called, so installing once covers every scene built after; SceneManager::scene
// installs them before it builds a scene. Off the play scene the bar hooks log and do nothing.

class DataHookAdapter {
public:
    static void install();

    DataHookAdapter() = delete;
};
